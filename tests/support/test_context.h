#pragma once

#include "seams/clock.h"
#include "settings/app_context.h"

#include <memory>
#include <QDate>
#include <QTemporaryDir>

// An AppContext on a temporary folder: preferences in an INI file there, the
// actual database file there, and a fixed clock.
class TestContext {
public:
    explicit TestContext(QDate today = QDate(2026, 6, 15));

    AppContext& context() { return *m_context; }
    FixedClock& clock() { return *m_clock; }
    QString folder() const { return m_dir.path(); }
    QString actualDatabasePath() const;
    QString preferencesPath() const;

private:
    QTemporaryDir m_dir;
    FixedClock* m_clock = nullptr;
    std::unique_ptr<AppContext> m_context;
};

// A path for a new database file in a temporary folder that lives as long as this object.
class TempDatabaseFile {
public:
    TempDatabaseFile() : m_path(m_dir.filePath(QStringLiteral("books.db"))) {}
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
