/*
 * Draws PDF pages on a worker thread and hands the images over on the renderer's own thread. The
 * worker opens the file, then sleeps until a request is pending, draws it and posts the result
 * back as a queued call. The mutex guards the pending requests, the ticket counter and the stop
 * flag, which both threads use.
 */
#include "ui/preview/pdf_page_renderer.h"

#include "pdf_page_source.h"

#include <QMetaObject>

#include <algorithm>

// The thread is the last member declared, so the mutex, the queue and the flags exist before work
// starts to use them.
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

// A ticket number that was not given out yet is ignored.
void PdfPageRenderer::cancel(quint64 ticket)
{
    std::lock_guard lock(m_mutex);
    // Not waiting any more: being drawn, or drawn and on its way here.
    if (std::erase_if(m_pending, [ticket](const Request& r) { return r.ticket == ticket; }) == 0 && ticket < m_nextTicket)
        m_cancelledWhileDrawn.insert(ticket);
}

void PdfPageRenderer::work(QString path)
{
    // Results are queued to this object on its own thread; Qt drops them if
    // it is gone by then, and the destructor joins before that can happen.
    const std::unique_ptr<PdfPageSource> document = makePdfPageSource();
    QString why;
    const QList<QSizeF> sizes = document->open(path, why);
    QMetaObject::invokeMethod(
        this, [this, sizes, why] { emit opened(sizes, why); }, Qt::QueuedConnection);

    for (;;) {
        Request next;
        {
            std::unique_lock lock(m_mutex);
            // The condition is tested before sleeping, so a request made while the file was still
            // being opened is not missed.
            m_wake.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
            if (m_stopping)
                break;
            // With tickets 1, 2 and 3 waiting, 3 is drawn first.
            next = m_pending.back();
            m_pending.pop_back();
        }
        // After a failed open `sizes` is empty, so each request ends here without a signal.
        if (next.page < 0 || next.page >= sizes.size() || next.pixels.isEmpty())
            continue;
        QImage image = document->render(next.page, next.pixels);
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                break;
        }
        QMetaObject::invokeMethod(
            this,
            [this, ticket = next.ticket, image = std::move(image)] {
                // This runs after the cancels made on this thread in the meantime. Removing the
                // ticket both answers the question and keeps the set from growing.
                if (!m_cancelledWhileDrawn.remove(ticket))
                    emit rendered(ticket, image);
            },
            Qt::QueuedConnection);
    }
}
