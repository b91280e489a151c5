#pragma once

#include "home_books_file.h"
#include "settings/app_context.h"
#include "settings/db_mode.h"
#include "settings/preferences.h"

#include <memory>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQuickItem>

// What the window benchmarks share: the program's stores on the benchmarks'
// books file, and ways to wait for and find things in the window.

// The actual database being `books` (homeBooksFile() unless given), on
// throw-away preferences; the period one financial year of the generated
// books, or the whole books.
inline std::unique_ptr<AppContext> homeBooksContext(bool wholeBooks, const QString& books = homeBooksFile())
{
    auto prefs = std::make_unique<MemoryPreferences>();
    prefs->setText(QStringLiteral("db_mode"), QStringLiteral("actual"));
    prefs->setText(QStringLiteral("period_start"),
                   QString::fromLatin1(wholeBooks ? wholeBooksStart : benchPeriodStart) + "T00:00:00.000");
    prefs->setText(QStringLiteral("period_end"),
                   QString::fromLatin1(wholeBooks ? wholeBooksEnd : benchPeriodEnd) + "T00:00:00.000");
    AppContext::Options options;
    options.preferences = std::move(prefs);
    options.actualDatabasePath = [books] { return books; };
    auto context = std::make_unique<AppContext>(std::move(options));
    context->dbMode().load();
    return context;
}

// Spins the event loop until `done` holds or a minute has passed.
template <typename F>
bool spinUntil(F done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return done();
}

// Pages pushed on the stack are not QObject children of the window's content: walk the items.
inline QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

// A figure of /proc/self/status (VmRSS: all resident memory; RssAnon: without
// pages of mapped files) or /proc/self/smaps_rollup (Pss: shared pages
// counted by the share of each process), in megabytes.
inline double memoryMegabytes(const char* file, const QByteArray& field)
{
    QFile figures(QString::fromLatin1(file));
    if (!figures.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : figures.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}
inline double residentMegabytes(const QByteArray& field = "VmRSS") { return memoryMegabytes("/proc/self/status", field); }
inline double proportionalMegabytes() { return memoryMegabytes("/proc/self/smaps_rollup", "Pss"); }
