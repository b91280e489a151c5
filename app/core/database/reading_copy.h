#pragma once

#include <memory>
#include <QString>
#include <QTemporaryDir>

class AppDatabase;

// A private copy of the books to read at length, such as a report over a
// million vouchers, without holding the books' lock all that while: a save
// waits only for the copy (see writeReadingCopy()), and whatever reads the
// copy sees one moment of the books. Removed, with its folder, when it goes.
class ReadingCopy {
public:
    // Copied through the connection of `books`, on its thread. Nothing when
    // the books are in memory or inside a transaction (changes not yet
    // committed are theirs alone), or when no copy can be made (a full disk):
    // then read the books themselves.
    static std::unique_ptr<ReadingCopy> make(AppDatabase& books);

    QString path() const { return m_path; }
    // Whether nothing has been committed to `books` since the copy: then they
    // hold exactly what it holds. Inside a write of `books` this stays true
    // until that write commits.
    bool isCurrent(AppDatabase& books) const;

private:
    ReadingCopy() = default;
    QTemporaryDir m_folder;
    QString m_path;
    quint32 m_changeCounter = 0;
};
