#include "database/database.h"

#include <iostream>

Database::Database(std::unique_ptr<AppDatabase> db, QString label, QObject* parent)
    : QObject(parent), m_db(std::move(db)), m_label(std::move(label))
{
    m_worker.setMaxThreadCount(1); // one connection, one thread: jobs run in order
    m_worker.setExpiryTimeout(-1);
}

Database::~Database()
{
    m_worker.waitForDone();
    // The connection belongs to the worker's thread; close it there.
    runSync([](AppDatabase& db) { db.close(); });
}

void Database::reportBackgroundFailure(const QString& label, const char* what)
{
    std::cerr << "Database " << label.toStdString() << ": " << what << '\n';
}
