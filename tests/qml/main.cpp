#include "database/app_database.h"
#include "database/database.h"
#include "database/new_id.h"
#include "fonts/app_fonts.h"
#include "pdf_files.h"
#include "seams/file_chooser.h"
#include "settings/app_context.h"
#include "settings/database_stores.h"
#include "settings/db_mode.h"
#include "settings/interface_language.h"
#include "settings/preferences.h"
#include "ui/framework/report_preview.h"
#include "ui/shell/navigator.h"
#include "ui/shell/qml_file_chooser.h"
#include "ui/shell/window_services.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <stdexcept>

// Lets a test ask the engine's FileChooser (the window's dialogs) as a
// state class would, and read what came back.
class ChooserProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool done READ done NOTIFY finished)
    Q_PROPERTY(QString path READ path NOTIFY finished)
    Q_PROPERTY(QString error READ error NOTIFY finished)
    Q_PROPERTY(QString scratchFolder READ scratchFolder CONSTANT)
public:
    Q_INVOKABLE void askOpen(const QString& title, const QStringList& filters) { start(false, title, {}, filters); }
    Q_INVOKABLE void askSave(const QString& title, const QString& name, const QStringList& filters)
    {
        start(true, title, name, filters);
    }
    bool done() const { return m_done; }
    QString path() const { return m_path; }
    QString error() const { return m_error; }
    QString scratchFolder() const { return m_scratch.path(); } // a folder the test may save in

    // A small PDF of `pages` A4 pages in the scratch folder.
    Q_INVOKABLE QString writePdf(int pages) const { return PdfFiles::writePages(m_scratch.path(), pages); }
    Q_INVOKABLE bool heldOpen(const QString& path) const { return PdfFiles::heldOpen(path); }
    // A finished report of `pages` pages as the navigator's push hands it to
    // the preview ("report"); its file is at lastReportPath.
    Q_INVOKABLE QObject* reportHandOver(int pages)
    {
        ReportFile file = ReportFile::create(QStringLiteral("Report_20260615"));
        QFile::remove(file.path());
        if (!QFile::copy(PdfFiles::writePages(m_scratch.path(), pages), file.path()))
            return nullptr;
        m_lastReportPath = file.path();
        return new ReportHandOver(std::move(file), this);
    }
    Q_INVOKABLE QString lastReportPath() const { return m_lastReportPath; }
    Q_INVOKABLE bool fileExists(const QString& path) const { return QFile::exists(path); }
    void setChooser(FileChooser* chooser) { m_chooser = chooser; }

signals:
    void finished();

private:
    void start(bool save, QString title, QString name, QStringList filters)
    {
        m_done = false;
        m_path.clear();
        m_error.clear();
        [](ChooserProbe* self, bool save, QString title, QString name, QStringList filters) -> QCoro::Task<> {
            try {
                if (!self->m_chooser)
                    throw std::runtime_error("no file chooser on this engine");
                FileChooser& chooser = *self->m_chooser;
                auto asking = save ? chooser.saveFile(title, name, filters) : chooser.openFile(title, filters);
                self->m_path = (co_await std::move(asking)).value_or(QString());
            } catch (const std::exception& e) {
                self->m_error = QString::fromUtf8(e.what());
            }
            self->m_done = true;
            emit self->finished();
        }(this, save, std::move(title), std::move(name), std::move(filters));
    }

    FileChooser* m_chooser = nullptr;
    bool m_done = false;
    QString m_path, m_error;
    QString m_lastReportPath;
    QTemporaryDir m_scratch;
};

// Lets a test set up the actual books and read them back through the real
// database, as a check of what the screens wrote.
class BooksProbe : public QObject {
    Q_OBJECT
    template <typename F>
    auto run(F job) -> std::invoke_result_t<F&, AppDatabase&>
    {
        return m_context->databases().actual().runSync(job);
    }

public:
    void setContext(AppContext* context) { m_context = context; }

    // Switches to the actual database (the home screen reloads on its own).
    Q_INVOKABLE void useActualBooks() { m_context->dbMode().setMode(DbMode::Actual); }
    Q_INVOKABLE void addHead(const QString& name, const QString& category)
    {
        run([&](AppDatabase& db) { db.accountHeads().insert(AccountHeadsCompanion::insert(newId(), name, category)); });
    }
    Q_INVOKABLE void addDonor(int code, const QString& name)
    {
        run([&](AppDatabase& db) { db.donors().insert(DonorsCompanion::insert(newId(), code, name)); });
    }
    // One figure of the actual books, e.g. "SELECT COUNT(*) FROM transactions".
    Q_INVOKABLE QVariant scalar(const QString& sql, const QVariantList& args = {})
    {
        return run([&](AppDatabase& db) { return db.scalar(sql, args); });
    }

private:
    AppContext* m_context = nullptr;
};

// The Qt Quick tests run against a store container of their own: preferences
// in memory with the period 1 April 2026 to 31 March 2027, the sample
// database current, and an empty actual database in a temporary folder.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        QQuickStyle::setStyle(QStringLiteral("Material"));
        AppFonts::install();
        qmlRegisterSingletonInstance("TandrelTest", 1, 0, "ChooserProbe", &m_probe);
        qmlRegisterSingletonInstance("TandrelTest", 1, 0, "BooksProbe", &m_books);
        auto prefs = std::make_unique<MemoryPreferences>();
        prefs->setText(QStringLiteral("period_start"), QStringLiteral("2026-04-01T00:00:00.000"));
        prefs->setText(QStringLiteral("period_end"), QStringLiteral("2027-03-31T00:00:00.000"));
        AppContext::Options options;
        options.preferences = std::move(prefs);
        options.actualDatabasePath = [path = QDir(m_dir.path()).filePath(QStringLiteral("tandrel_plus.db"))] {
            return path;
        };
        m_context = std::make_unique<AppContext>(std::move(options));
        m_context->dbMode().load();
        m_books.setContext(m_context.get());
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        (void)Navigator::staticMetaObject; // links the app library, whose resources hold the module
        engine->addImportPath(QStringLiteral("qrc:/"));
        // Each test file gets a new engine and starts in English on the sample
        // database, whichever language and database the file before switched to.
        m_context->interfaceLanguage().setLanguage(InterfaceLanguage::English);
        m_probe.setChooser(&WindowServices::install(*engine, *m_context).files());
        if (m_context && m_context->dbMode().mode() != DbMode::Sample)
            m_context->dbMode().setMode(DbMode::Sample);
    }

    void cleanupTestCase() { m_context.reset(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppContext> m_context;
    ChooserProbe m_probe;
    BooksProbe m_books;
};

QUICK_TEST_MAIN_WITH_SETUP(tandrel, Setup)

#include "main.moc"
