/*
 * Links an answer that arrives by id to the coroutine waiting for it, through a small object that
 * outlives its place in the table.
 */
#include "ui/shell/pending_answers.h"

#include <QCoroSignal>
#include <QPointer>

class PendingAnswers::Pending : public QObject {
    Q_OBJECT
public:
    bool done = false;
    QVariant value;

signals:
    void answered();
};

int PendingAnswers::open()
{
    const int id = m_next++;
    m_open.insert(id, new Pending);
    return id;
}

QCoro::Task<QVariant> PendingAnswers::wait(int id)
{
    Pending* pending = m_open.value(id);
    if (!pending)
        co_return QVariant();
    // Only `pending` is used after the wait: the owner may be gone by then.
    if (!pending->done)
        co_await qCoro(pending, &Pending::answered);
    QVariant value = pending->value;
    // The coroutine may be resumed from inside answered(), so the sender must not be deleted at
    // once.
    pending->deleteLater();
    co_return value;
}

void PendingAnswers::answer(int id, const QVariant& value)
{
    // Taken out before the signal, so code that resumes here cannot answer the id twice.
    Pending* pending = m_open.take(id);
    if (!pending)
        return;
    pending->done = true;
    pending->value = value;
    emit pending->answered();
}

void PendingAnswers::answerAll(const QVariant& value)
{
    // Works on a copy of the ids, because answer() changes the table.
    const QList<int> ids = m_open.keys();
    for (int id : ids)
        answer(id, value);
}

#include "pending_answers.moc"
