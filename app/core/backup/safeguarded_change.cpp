#include "backup/safeguarded_change.h"

#include "database/app_database.h"
#include "database/schema.h"

namespace {

// Empty books have nothing to lose: a change to them needs no copy.
bool isEmpty(AppDatabase& db)
{
    try {
        for (const schema::Table* table : schema::allTables())
            if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(QLatin1String(table->name))).toBool())
                return false;
    } catch (const DatabaseError&) {
        return false; // damaged books are kept too, as they are
    }
    return true;
}

} // namespace

SafeguardedChange::SafeguardedChange(AppDatabase& books, const QDateTime& now, const QString& operation, bool withCopy)
    : m_transaction(books.connection())
{
    if (books.path() == QLatin1String(AppDatabase::memoryPath))
        return;
    const SafetyCopies copies = SafetyCopies::besideBooks(books.path());
    // Under the write lock the books hold still: a copy left by a killed change is settled exactly.
    copies.settlePending(books);
    if (!withCopy || isEmpty(books))
        return;
    try {
        m_copy.emplace(copies.takePending(books, now, operation));
    } catch (const DatabaseError& e) {
        throw SafetyCopyFailure(e.message(), e.sqliteCode());
    }
}

std::optional<SafetyCopy> SafeguardedChange::commit()
{
    m_transaction.commit();
    if (!m_copy)
        return std::nullopt;
    return m_copy->makeFinal();
}
