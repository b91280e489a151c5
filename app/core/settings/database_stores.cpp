/*
 * Creates the sample and actual databases on demand and keeps a pointer to the one matching the
 * mode. current() fills that pointer on first use, and a mode change makes it choose again. Both
 * databases stay owned here, so references to the one left behind remain valid after a switch.
 */
#include "settings/database_stores.h"

#include "database/database.h"
#include "sample_data/sample_data.h"
#include "settings/db_mode.h"

#include <iostream>
#include <QDir>
#include <QStandardPaths>

DatabaseStores::DatabaseStores(DbModeNotifier& mode, std::function<QString()> actualPath, QObject* parent)
    : QObject(parent), m_mode(mode), m_actualPath(std::move(actualPath))
{
    connect(&m_mode, &DbModeNotifier::modeChanged, this, &DatabaseStores::onModeChanged);
}

DatabaseStores::~DatabaseStores() = default;

QString DatabaseStores::defaultActualPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("tandrel_plus.db"));
}

Database& DatabaseStores::sample()
{
    if (!m_sample) {
        m_sample = std::make_unique<Database>(std::make_unique<AppDatabase>(QString::fromLatin1(AppDatabase::memoryPath)),
                                              QStringLiteral("sample"));
        // The seeding is the first job: every later job waits for it. If it
        // fails its transaction is undone and the sample database stays empty.
        m_sample->post([](AppDatabase& db) { db.transaction([&] { SampleData::seed(db); }); });
    }
    return *m_sample;
}

Database& DatabaseStores::actual()
{
    if (!m_actual)
        m_actual = std::make_unique<Database>(std::make_unique<AppDatabase>(m_actualPath), QStringLiteral("actual"));
    return *m_actual;
}

Database& DatabaseStores::current()
{
    // The choice is cached, so a new mode takes effect only through onModeChanged().
    if (!m_current)
        m_current = m_mode.effectiveMode() == DbMode::Actual ? &actual() : &sample();
    return *m_current;
}

void DatabaseStores::onModeChanged()
{
    Database* previous = m_current;
    // Cleared first, or current() would return the old choice.
    m_current = nullptr;
    Database* next = &current();
    // Silent when current() was never read before, or when the choice is unchanged, as when
    // loading settles on sample after the sample database was already in use.
    if (previous && previous != next)
        emit currentChanged(previous, next);
}
