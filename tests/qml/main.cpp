#include "app_context.h"
#include "clock.h"
#include "preferences.h"

#include <memory>
#include <QDir>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

// The screens under test run on their own store container: preferences in
// memory, the sample database (the mode is never loaded), a fixed date
// (15 June 2026, so the period is April 2026 to March 2027) and an actual
// database file in a temporary folder.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        if (m_context)
            return;
        AppContext::Options options;
        options.preferences = std::make_unique<MemoryPreferences>();
        options.clock = std::make_unique<FixedClock>(QDate(2026, 6, 15));
        options.actualDatabasePath = [path = QDir(m_dir.path()).filePath(QStringLiteral("tandrel_plus.db"))] {
            return path;
        };
        m_context = std::make_unique<AppContext>(std::move(options));
    }

    void cleanupTestCase() { m_context.reset(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppContext> m_context;
};

QUICK_TEST_MAIN_WITH_SETUP(tandrel_screens, Setup)

#include "main.moc"
