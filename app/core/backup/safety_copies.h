#pragma once

#include <memory>
#include <optional>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

class AppDatabase;
class Database;
class QLockFile;
class PendingSafetyCopy;

// A copy of the whole books file taken before an operation that changes or
// destroys them, so that the operation can be undone.
struct SafetyCopy {
    QString path;
    QDateTime takenAt;
    QString operation; // restore, overwrite, erase, merge, migration, undo, daily
    qint64 size = 0;

    bool isDaily() const { return operation == QLatin1String("daily"); }
    bool isUndo() const { return operation == QLatin1String("undo"); }
    QString fileName() const;
};

// What a copy holds, for listing them.
struct BooksSummary {
    qint64 vouchers = 0;
    double income = 0;
    double expense = 0;
};

// The safety copies of one books file, in a folder of their own named after
// the file's complete name inside the "Safety copies" folder beside it:
// {yyyyMMdd-HHmmss}-{operation}.db. Per books file the newest 20 operation
// copies, and always the newest copy taken before a change that is not an
// undo, are kept; of the daily copies the newest of each of the newest 30
// days. The copies that older versions wrote straight into "Safety copies"
// as tandrel_plus-{…}.db belong to tandrel_plus.db.
//
// A copy taken for a change is pending (a hidden name) until the change
// committed; only then is it listed and undone to.
class SafetyCopies {
    Q_DECLARE_TR_FUNCTIONS(SafetyCopies)

public:
    static constexpr int keptCopies = 20;
    static constexpr int keptDays = 30;

    explicit SafetyCopies(QString folder, QString legacyFolder = {})
        : m_folder(std::move(folder)), m_legacyFolder(std::move(legacyFolder)) {}
    static SafetyCopies besideBooks(const QString& booksPath);

    QString folder() const { return m_folder; }
    QList<SafetyCopy> list() const; // newest first
    std::optional<SafetyCopy> newestUndoable() const; // the newest that is not a daily copy

    // On the database's worker. A copy that counts at once (the daily copy),
    // then the ones past keeping are dropped...
    SafetyCopy take(AppDatabase& books, const QDateTime& now, const QString& operation) const;
    // ...and one that counts once the change it was taken for committed.
    // Both throw with the reason when the copy cannot be written.
    PendingSafetyCopy takePending(AppDatabase& books, const QDateTime& now, const QString& operation) const;

    // Settles the pending copies whose process ended before it did: the copy
    // of a change that committed counts, one of a change that did not is
    // removed (it equals the books). Copies of running changes are left.
    void settlePending(AppDatabase& books) const;
    bool hasPending() const;

    static BooksSummary summarize(const QString& copyPath);

    // The sentence a result dialog or the command line adds.
    static QString notice(const SafetyCopy& copy, const QString& operationText);
    // An operation as the screens name it ("restore"), in the interface's language.
    static QString operationText(const QString& operation);

private:
    friend class PendingSafetyCopy;

    // Renames a pending copy to the first free final name of its second.
    SafetyCopy makeFinal(const QString& pendingPath, const QDateTime& takenAt, const QString& operation) const;
    void prune() const;
    void removeStaleLeftovers() const;

    QString m_folder;
    QString m_legacyFolder;
};

// A pending safety copy, held by the change it was taken for: removed when
// dropped unless made final. A lock beside it tells other processes that
// its change is still running.
class PendingSafetyCopy {
public:
    PendingSafetyCopy(SafetyCopies copies, QString path, QDateTime takenAt, QString operation, quint32 changeCounter,
                      std::unique_ptr<QLockFile> lock);
    PendingSafetyCopy(PendingSafetyCopy&&) noexcept;
    PendingSafetyCopy& operator=(PendingSafetyCopy&&) = delete;
    ~PendingSafetyCopy();

    // The books' change counter when copied: a commit since changes it.
    quint32 changeCounter() const { return m_changeCounter; }

    // Once the change committed. Never fails the committed change: a copy
    // that cannot be renamed stays pending and is made final by the next
    // settlePending().
    SafetyCopy makeFinal();

private:
    SafetyCopies m_copies;
    QString m_path;
    QDateTime m_takenAt;
    QString m_operation;
    quint32 m_changeCounter;
    std::unique_ptr<QLockFile> m_lock;
};

// True for a database whose books live in a file (the sample database lives in memory and needs no copies).
bool hasBooksFile(const Database& db);
