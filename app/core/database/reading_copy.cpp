/*
 * Copies the books file into a temporary folder and keeps the change counter read under the same
 * lock; comparing it with the file's counter later shows whether a commit came in between.
 */
#include "database/reading_copy.h"

#include "database/app_database.h"
#include "database/database_copy.h"

#include <QtGlobal>

std::unique_ptr<ReadingCopy> ReadingCopy::make(AppDatabase& books)
{
    if (books.path() == QLatin1String(AppDatabase::memoryPath) || books.path().isEmpty() || books.inTransaction())
        return nullptr;
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<ReadingCopy> copy(new ReadingCopy);
    if (!copy->m_folder.isValid())
        return nullptr;
    copy->m_path = copy->m_folder.filePath(QStringLiteral("books.db"));
    try {
        copy->m_changeCounter = writeReadingCopy(books.connection(), copy->m_path);
    } catch (const DatabaseError& e) {
        qWarning("The books are read in place: %s", qPrintable(e.message()));
        return nullptr;
    }
    return copy;
}

bool ReadingCopy::isCurrent(AppDatabase& books) const
{
    return fileChangeCounter(books.connection()) == m_changeCounter;
}
