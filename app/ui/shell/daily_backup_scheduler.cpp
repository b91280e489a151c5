/*
 * Decides when the day's copy of the books is due and leaves the work to the actual database's
 * worker. watch() arms startIfDue() for the first frame; that settles pending copies, then posts
 * the start copy without waiting for it. atClose() makes the same checks for the closing moment
 * but waits for the outcome, so the databases must still be there when it is called.
 */
#include "ui/shell/daily_backup_scheduler.h"

#include "backup/daily_backup.h"
#include "database/database.h"
#include "settings/app_context.h"
#include "settings/database_stores.h"

#include <iostream>
#include <QFileInfo>
#include <QQuickWindow>

DailyBackupScheduler::DailyBackupScheduler(AppContext& stores, QObject* parent) : QObject(parent), m_stores(stores) {}

void DailyBackupScheduler::watch(QQuickWindow& window)
{
    // The render thread may emit frameSwapped; automatic delivery still applies, so startIfDue()
    // runs in this object's thread.
    connect(&window, &QQuickWindow::frameSwapped, this, &DailyBackupScheduler::startIfDue, Qt::SingleShotConnection);
}

void DailyBackupScheduler::startIfDue()
{
    const QString books = m_stores.databases().actualPath();
    const QDateTime now = m_stores.clock().now();
    // The safety copy of a change that a kill interrupted counts only if the change committed.
    if (QFileInfo::exists(books) && SafetyCopies::besideBooks(books).hasPending())
        m_stores.databases().actual().post([](AppDatabase& db) {
            db.connection();
            SafetyCopies::besideBooks(db.path()).settlePending(db);
        });
    // Settling is posted before this check, so it happens even when the daily copy is off.
    if (!DailyBackup::isOn(m_stores.preferences()) || !DailyBackup::isDue(books, now, DailyBackup::Moment::Start))
        return;
    // A failure is written to standard error by the worker; the start goes on.
    m_stores.databases().actual().post([books, now](AppDatabase& db) {
        DailyBackup::takeIfDue(db, books, now, DailyBackup::Moment::Start);
    });
}

void DailyBackupScheduler::atClose()
{
    const QString books = m_stores.databases().actualPath();
    const QDateTime now = m_stores.clock().now();
    if (!DailyBackup::isOn(m_stores.preferences()) || !DailyBackup::isDue(books, now, DailyBackup::Moment::Close))
        return;
    try {
        // The lambda may capture locals by reference because runSync() returns only after it has
        // run.
        m_stores.databases().actual().runSync(
            [&](AppDatabase& db) { DailyBackup::takeIfDue(db, books, now, DailyBackup::Moment::Close); });
    } catch (const std::exception& e) {
        std::cerr << "The daily safety copy could not be written: " << e.what() << '\n';
    }
}
