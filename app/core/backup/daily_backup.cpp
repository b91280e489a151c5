#include "backup/daily_backup.h"

#include "database/app_database.h"
#include "settings/preferences.h"

#include <QFileInfo>

namespace {

const QString key = QStringLiteral("daily_backup");

std::optional<SafetyCopy> newestDaily(const QString& booksPath)
{
    for (const SafetyCopy& c : SafetyCopies::besideBooks(booksPath).list())
        if (c.isDaily())
            return c;
    return std::nullopt;
}

} // namespace

bool DailyBackup::isOn(const Preferences& preferences) { return preferences.text(key).value_or(QStringLiteral("on")) != QLatin1String("off"); }

void DailyBackup::setOn(Preferences& preferences, bool on) { preferences.setText(key, on ? QStringLiteral("on") : QStringLiteral("off")); }

bool DailyBackup::isDue(const QString& booksPath, const QDateTime& now, Moment moment)
{
    const QFileInfo books(booksPath);
    if (!books.exists() || books.size() == 0)
        return false; // nothing to keep yet, and the books are not made just for a copy
    const std::optional<SafetyCopy> last = newestDaily(booksPath);
    if (!last)
        return true;
    if (moment == Moment::Start)
        return last->takenAt.date() < now.date();
    // The copy's file was written after it read the books: a later change to them is newer than it.
    return books.lastModified() > QFileInfo(last->path).lastModified();
}

std::optional<SafetyCopy> DailyBackup::takeIfDue(AppDatabase& books, const QString& booksPath, const QDateTime& now,
                                                 Moment moment)
{
    if (booksPath == QLatin1String(AppDatabase::memoryPath) || !isDue(booksPath, now, moment))
        return std::nullopt;
    return SafetyCopies::besideBooks(booksPath).take(books, now, QStringLiteral("daily"));
}
