#pragma once

#include <optional>
#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

class AppDatabase;
class Database;

// A copy of the whole books file taken before an operation that changes or
// destroys them, so that the operation can be undone.
struct SafetyCopy {
    QString path;
    QDateTime takenAt;
    QString operation; // restore, overwrite, erase, merge, migration, undo, daily
    qint64 size = 0;

    bool isDaily() const { return operation == QLatin1String("daily"); }
    QString fileName() const;
};

// What a copy holds, for listing them.
struct BooksSummary {
    qint64 vouchers = 0;
    double income = 0;
    double expense = 0;
};

// The "Safety copies" folder beside a books file: names
// tandrel_plus-{yyyyMMdd-HHmmss}-{operation}.db, the newest 20 operation
// copies and the daily copies of the newest 30 days are kept.
class SafetyCopies {
public:
    static constexpr int keptCopies = 20;
    static constexpr int keptDays = 30;

    explicit SafetyCopies(QString folder) : m_folder(std::move(folder)) {}
    static SafetyCopies besideBooks(const QString& booksPath);

    QString folder() const { return m_folder; }
    QList<SafetyCopy> list() const; // newest first
    std::optional<SafetyCopy> newestUndoable() const; // the newest that is not a daily copy

    // On the database's worker: writes and syncs the copy, then drops the
    // ones past keeping. Throws with the reason when it cannot be written.
    SafetyCopy take(AppDatabase& books, const QDateTime& now, const QString& operation) const;
    static BooksSummary summarize(const QString& copyPath);

    // The sentence a result dialog or the command line adds.
    static QString notice(const SafetyCopy& copy, const QString& operationText);

private:
    QString pathFor(const QDateTime& now, const QString& operation) const;
    void prune() const;
    void removeStalePartials() const;

    QString m_folder;
};

// True for a database whose books live in a file (the sample database lives in memory and needs no copies).
bool hasBooksFile(const Database& db);

// Removes a copy again when the operation it was taken for failed and changed nothing.
void discardSafetyCopy(const SafetyCopy& copy);

// Takes a safety copy of `db` as its next job; nothing for an in-memory
// database or books that hold nothing.
QCoro::Task<std::optional<SafetyCopy>> takeSafetyCopy(Database& db, QDateTime now, QString operation);

struct UndoneChange {
    SafetyCopy putBack;  // the copy the books are now
    SafetyCopy undoCopy; // the books as they were before the undo
};

// Puts back the newest safety copy, after taking a safety copy ("undo") of
// the books as they are now, so that the undo can be undone. Throws when
// there is none, and changes nothing then.
QCoro::Task<UndoneChange> undoLastChange(Database& db, QDateTime now);
