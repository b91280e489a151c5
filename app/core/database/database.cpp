/*
 * Starts and shuts down the single-thread job queue, and tracks the one answer a running job may
 * be waiting for. That answer is shared between threads, so it is touched only under
 * m_waitingMutex.
 */
#include "database/database.h"

#include <iostream>

Database::Database(std::unique_ptr<AppDatabase> db, QString label, QObject* parent)
    : QObject(parent), m_db(std::move(db)), m_label(std::move(label))
{
    m_worker.setMaxThreadCount(1); // one connection, one thread: jobs run in order
    // A negative expiry keeps the idle thread alive, so the connection stays with one thread.
    m_worker.setExpiryTimeout(-1);
}

Database::~Database()
{
    // Must come first: a job still waiting for its answer would hold up waitForDone().
    declineWaitingAnswer();
    m_worker.waitForDone();
    // The connection belongs to the worker's thread; close it there.
    runSync([](AppDatabase& db) { db.close(); });
}

void Database::reportBackgroundFailure(const QString& label, const char* what)
{
    std::cerr << "Database " << label.toStdString() << ": " << what << '\n';
}

void Database::awaitAnswer(std::shared_ptr<PendingAnswer> answer)
{
    const std::lock_guard lock(m_waitingMutex);
    m_awaited = std::move(answer);
}

void Database::forgetAnswer(const PendingAnswer* answer)
{
    const std::lock_guard lock(m_waitingMutex);
    if (m_awaited.get() == answer)
        m_awaited.reset();
}

void Database::declineWaitingAnswer()
{
    const std::lock_guard lock(m_waitingMutex);
    if (m_awaited)
        m_awaited->give(false);
}
