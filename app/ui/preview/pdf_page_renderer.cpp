#include "ui/preview/pdf_page_renderer.h"

#include <QMetaObject>
#include <QPdfDocument>

#include <algorithm>

PdfPageRenderer::PdfPageRenderer(const QString& path, QObject* parent)
    : QObject(parent), m_thread([this, path] { work(path); })
{
}

PdfPageRenderer::~PdfPageRenderer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_pending.clear();
    }
    m_wake.notify_one();
    m_thread.join();
}

quint64 PdfPageRenderer::request(int page, QSize pixels)
{
    quint64 ticket = 0;
    {
        std::lock_guard lock(m_mutex);
        ticket = m_nextTicket++;
        m_pending.push_back({ticket, page, pixels});
    }
    m_wake.notify_one();
    return ticket;
}

void PdfPageRenderer::cancel(quint64 ticket)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_pending, [ticket](const Request& r) { return r.ticket == ticket; });
}

void PdfPageRenderer::work(QString path)
{
    // Results are queued to this object on its own thread; Qt drops them if
    // it is gone by then, and the destructor joins before that can happen.
    QPdfDocument document;
    const QPdfDocument::Error error = document.load(path);
    QList<QSizeF> sizes;
    QString why;
    if (error == QPdfDocument::Error::None) {
        sizes.reserve(document.pageCount());
        for (int page = 0; page < document.pageCount(); ++page)
            sizes.append(document.pagePointSize(page));
    } else {
        why = error == QPdfDocument::Error::FileNotFound ? QStringLiteral("The report file is no longer there.")
                                                          : QStringLiteral("The report file cannot be read.");
    }
    QMetaObject::invokeMethod(
        this, [this, sizes, why] { emit opened(sizes, why); }, Qt::QueuedConnection);

    for (;;) {
        Request next;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
            if (m_stopping)
                break;
            next = m_pending.back();
            m_pending.pop_back();
        }
        if (next.page < 0 || next.page >= sizes.size() || next.pixels.isEmpty())
            continue;
        QImage image = document.render(next.page, next.pixels);
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                break;
        }
        QMetaObject::invokeMethod(
            this, [this, ticket = next.ticket, image = std::move(image)] { emit rendered(ticket, image); },
            Qt::QueuedConnection);
    }
    document.close();
}
