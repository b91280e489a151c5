#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Renders the pages of one PDF file on a thread of its own. The file is
// opened by that thread and let go when the renderer is destroyed, which
// waits for the page being drawn (a few milliseconds) — so nothing reads the
// file after its owner has gone. Requests are drawn newest first, and a
// cancelled one is never drawn, or, when its drawing had begun, never
// handed over: a fast scroll renders only what stays on screen. Request and
// cancel on the renderer's own thread.
class PdfPageRenderer : public QObject {
    Q_OBJECT
public:
    explicit PdfPageRenderer(const QString& path, QObject* parent = nullptr);
    ~PdfPageRenderer() override;

    // A ticket for `rendered`; the image comes at `pixels` (or not at all
    // once cancelled or when the page does not exist).
    quint64 request(int page, QSize pixels);
    void cancel(quint64 ticket);

signals:
    // Once, after the file was read: its pages' sizes in points, or why not.
    void opened(const QList<QSizeF>& pagePointSizes, const QString& error);
    void rendered(quint64 ticket, const QImage& image);

private:
    struct Request {
        quint64 ticket;
        int page;
        QSize pixels;
    };
    void work(QString path);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Request> m_pending;
    QSet<quint64> m_cancelledWhileDrawn; // on the renderer's own thread: taken off before they were handed over
    quint64 m_nextTicket = 1;
    bool m_stopping = false;
    std::thread m_thread;
};
