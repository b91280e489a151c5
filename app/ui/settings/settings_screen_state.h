#pragma once

#include "backup/change_preview.h"
#include "backup/import_result.h"
#include "seams/interaction.h"
#include "ui/framework/screen_state.h"

#include <functional>
#include <optional>
#include <QtQml/qqmlregistration.h>

class AppDatabase;

// The data management screen: backup export, merge, full restore, replacing
// the accounts, migration, erase and undo, each on the current database of
// the moment it starts. An import-type operation asks for the file, writes
// a safety copy of the actual books, runs inside its transaction, shows
// what the run did, asks, and commits only on yes; the erase makes a safety copy too, and undo
// puts back the newest. The export, the import-type operations and undo run
// one at a time under the screen's busy flag (`exporting`, `importing` or
// `undoing` says which); the erase has none.
class SettingsScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool exporting READ exporting NOTIFY busyChanged)
    Q_PROPERTY(bool importing READ importing NOTIFY busyChanged)
    Q_PROPERTY(bool undoing READ undoing NOTIFY busyChanged)
    // The database the operations act on, shown beside "Reset All Data".
    Q_PROPERTY(bool actualMode READ actualDatabase NOTIFY modeChanged)
    Q_PROPERTY(QString databaseName READ databaseName NOTIFY modeChanged)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
public:
    explicit SettingsScreenState(QObject* parent = nullptr);

    bool exporting() const { return busy() && m_running == Running::Export; }
    bool importing() const { return busy() && m_running == Running::Import; }
    bool undoing() const { return busy() && m_running == Running::Undo; }
    QString databaseName() const; // "Sample Database" or "Actual Database"
    static QString versionText(); // "Tandrel Plus v1.0.0", the build's version

    Q_INVOKABLE void exportToExcel();
    Q_INVOKABLE void importFromExcel();
    Q_INVOKABLE void resetAndRestore();
    Q_INVOKABLE void overwriteTransactions();
    Q_INVOKABLE void migrateFromTandrel();
    Q_INVOKABLE void resetAllData();
    Q_INVOKABLE void undoLastChange();

    // One import-type operation: its file dialog, confirmation, how it runs
    // (one database job), and its texts.
    struct ImportOperation {
        QString chooserTitle;
        Interaction::Confirm confirm;
        ChangePreview::Kind kind;
        QString safetyName; // as the safety copy names it: "restore"
        std::function<ImportResult(AppDatabase&, const QString& workbook, const GlobalSettings& settings)> job;
        QString successLine;
        QString successTitle, warningsTitle, failureTitle;
    };
    static ImportOperation mergeOperation();
    static ImportOperation restoreOperation();
    static ImportOperation overwriteOperation();
    static ImportOperation migrationOperation();

    // The result dialog's text: the summary, then the first 10 errors or the success line.
    static QString resultMessage(const ImportResult& result, const QString& successLine);

    // The operations the buttons start; tests await them.
    QCoro::Task<> runExport();
    QCoro::Task<> runImport(ImportOperation operation);
    QCoro::Task<> runReset();
    QCoro::Task<> runUndo();

private:
    // Shows a result without waiting for it to be closed.
    void showResult(QString title, QString message, Interaction::ResultKind kind);
    // The question as it is true of the books in use (the sample books keep no safety copies).
    Interaction::Confirm forTheseBooks(Interaction::Confirm question) const;

    enum class Running { Export, Import, Undo };
    Running m_running = Running::Export;
};
