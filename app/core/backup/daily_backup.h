#pragma once

#include "backup/safety_copies.h"

#include <optional>
#include <QDateTime>
#include <QString>

class AppDatabase;
class Preferences;

// The daily safety copy of the actual books: taken on the first start of a
// day, and when the program closes if the books changed since the newest
// one. On unless the user turned it off.
class DailyBackup {
public:
    enum class Moment { Start, Close };

    static bool isOn(const Preferences& preferences);
    static void setOn(Preferences& preferences, bool on); // throws when it cannot be stored

    // Whether a copy is due now; `booksPath` need not exist (then none is).
    static bool isDue(const QString& booksPath, const QDateTime& now, Moment moment);

    // On the database's worker: takes the copy when it is due. `booksPath` is
    // the file of `books`, known before it opens (a missing file is not made).
    static std::optional<SafetyCopy> takeIfDue(AppDatabase& books, const QString& booksPath, const QDateTime& now,
                                               Moment moment);
};
