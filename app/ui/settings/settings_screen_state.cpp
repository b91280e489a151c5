/*
 * Runs the data management buttons as coroutines: each button starts a task that asks the user,
 * works on the database and ends in a result dialog. The four import-type buttons share runImport
 * and differ only in the ImportOperation handed to it, which carries the texts and the database
 * job. The screen may be destroyed during a wait, so the tasks hold a QPointer to it and test that
 * before using the screen again. The busy flag covers the database work of export, import and undo
 * but not their open questions, so import and undo test it again after an answer.
 */
#include "ui/settings/settings_screen_state.h"

#include "backup/backup_import.h"
#include "backup/confirmed_run.h"
#include "backup/excel_service.h"
#include "backup/safeguarded_change.h"
#include "backup/safety_copies.h"
#include "backup/undo_last_change.h"
#include "backup/tandrel_migration.h"
#include "database/database.h"
#include "settings/app_context.h"
#include "settings/database_stores.h"
#include "settings/global_settings.h"
#include "ui/framework/guarded_task.h"
#include "ui/framework/screen_bound_chooser.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using Confirm = Interaction::Confirm;
using Color = Interaction::ButtonColor;
using Kind = Interaction::ResultKind;

// What a confirmation says of going back: the actual books are copied first
// and Undo Last Change returns them; the sample books keep no copies.
QString undoableLine()
{
    return QCoreApplication::translate(
        "SettingsScreenState", "A safety copy is kept; Undo Last Change puts the books back.");
}

// Takes the place of undoableLine() in a question when the sample books are in use; forTheseBooks
// makes the swap.
QString sampleLine()
{
    return QCoreApplication::translate(
        "SettingsScreenState", "These are the sample books: they are filled in afresh at the next start.");
}

// An import-type operation with its result titles: successful, completed with warnings, failed.
SettingsScreenState::ImportOperation importOperation(QString chooserTitle, Confirm confirm, ChangePreview::Kind kind,
    QString safetyName, decltype(SettingsScreenState::ImportOperation::job) job, QString successLine,
    QStringList titles)
{
    // The values are matched to the fields of ImportOperation by position, so the order here must
    // follow the struct. QStringList::value gives an empty string for a missing index, so a short
    // title list leaves blank titles instead of failing.
    return {std::move(chooserTitle), std::move(confirm), kind, std::move(safetyName), std::move(job),
        std::move(successLine), titles.value(0), titles.value(1), titles.value(2)};
}

} // namespace

SettingsScreenState::SettingsScreenState(QObject* parent) : ScreenState(parent) {}

void SettingsScreenState::showResult(QString title, QString message, Kind kind)
{
    // The dialog runs as a task of its own and is not awaited, so an operation can finish and drop
    // its busy flag while its result is still on the screen.
    start(interaction().showResult({std::move(title), std::move(message), kind}), tr("Result dialog"));
}

QString SettingsScreenState::resultMessage(const ImportResult& result, const QString& successLine)
{
    // The success line is appended as it stands, so a caller that wants a blank line before it
    // puts the line breaks into the text itself. It is left out as soon as there is one error.
    // With 12 errors the first 10 are listed and the other two are not mentioned.
    QString message = result.summary();
    if (result.hasErrors())
        message += QStringLiteral("\n\n") + tr("Errors:") + u'\n' + result.errors.mid(0, 10).join(u'\n');
    else
        message += successLine;
    return message;
}

Interaction::Confirm SettingsScreenState::forTheseBooks(Confirm question) const
{
    // The swap looks for the exact translated sentence, so a question must take it from
    // undoableLine() and not spell it out again. The merge and migration questions do not contain
    // it and pass through unchanged.
    if (!actualDatabase())
        question.message.replace(undoableLine(), sampleLine());
    return question;
}

QString SettingsScreenState::databaseName() const
{
    return actualDatabase() ? tr("Actual Database") : tr("Sample Database");
}

// The compiler joins the two adjacent literals, so TANDREL_VERSION has to be defined as a quoted
// string: defined as "1.0.0", the text ends in "v1.0.0".
QString SettingsScreenState::versionText() { return QStringLiteral("Tandrel Plus v" TANDREL_VERSION); }

void SettingsScreenState::exportToExcel()
{
    if (!busy())
        start(runExport(), tr("Export"));
}

QCoro::Task<> SettingsScreenState::runExport()
{
    // Tested here as well as in exportToExcel, because the coroutine is public and can be awaited
    // directly.
    if (busy())
        co_return;
    // Set before whileBusy raises the flag, since exporting() combines the two: set later, the
    // screen could show the wrong operation as running.
    m_running = Running::Export;
    QPointer<SettingsScreenState> self(this);
    co_await whileBusy([this, self]() -> QCoro::Task<> {
        ScreenBoundChooser chooser(this, fileChooser());
        std::optional<QString> path;
        QString failure;
        // A flag of its own, so that an exception with an empty text still counts as a failure.
        bool failed = false;
        try {
            path = co_await ExcelService::exportAllTables(database(), chooser, clock().now());
        } catch (const std::exception& e) {
            failed = true;
            failure = QString::fromUtf8(e.what());
        }
        if (!self)
            co_return;
        // With neither an exception nor a path nothing was saved, and the task ends without a
        // dialog.
        if (failed)
            showResult(tr("Export Failed"), failure, Kind::Error);
        else if (path)
            showResult(tr("Export Successful"), tr("Backup saved to:\n%1").arg(*path), Kind::Success);
    });
}

void SettingsScreenState::importFromExcel() { start(runImport(mergeOperation()), tr("Import")); }
void SettingsScreenState::resetAndRestore() { start(runImport(restoreOperation()), tr("Restore")); }
void SettingsScreenState::overwriteTransactions() { start(runImport(overwriteOperation()), tr("Overwrite")); }
void SettingsScreenState::migrateFromTandrel() { start(runImport(migrationOperation()), tr("Migration")); }

// The operation is taken by value, so the coroutine keeps its own copy through all the waits
// below, long after the button's call has returned.
QCoro::Task<> SettingsScreenState::runImport(ImportOperation operation)
{
    if (busy())
        co_return;
    QPointer<SettingsScreenState> self(this);
    ScreenBoundChooser chooser(this, fileChooser());
    std::optional<QString> chosen;
    try {
        chosen = co_await chooser.openFile(operation.chooserTitle, ExcelService::xlsxFilters());
    } catch (const std::exception& e) {
        if (self)
            showResult(operation.failureTitle, QString::fromUtf8(e.what()), Kind::Error);
        co_return;
    }
    // The busy flag is not raised while the file dialog is open, so another operation may have
    // begun meanwhile; this one then gives way. A cancelled dialog or an empty path ends it
    // silently.
    if (!self || !chosen || chosen->isEmpty() || busy())
        co_return;
    const QString workbook = *chosen;
    // The stores outlive the screen: the database of this moment is used throughout.
    Database& db = database();
    // One copy of the settings serves the job, the period dates and the preview text, so an edit
    // made while the question is open cannot make them disagree.
    const GlobalSettings now = settings();
    m_running = Running::Import;

    // The run itself, once: measured for the question, then committed only on its answer.
    const auto job = operation.job;
    // The job holds copies of the function, path and settings, so it does not depend on this
    // coroutine's variables. Nothing is kept until answer(true): each return before that leaves
    // the books as they were.
    ConfirmedRun run(db, {workbook, operation.kind, [job, workbook, now](AppDatabase& d) { return job(d, workbook, now); },
                          now.periodStart.date(), now.periodEnd.date(), clock().now(), operation.safetyName});
    std::optional<ChangePreview> preview;
    QString failure;
    co_await whileBusy([&]() -> QCoro::Task<> {
        try {
            preview = co_await run.preview();
            // A refused workbook arrives as a result and not as an exception; its errors become
            // the failure text, so the user is never asked to confirm it.
            if (preview->result.refused)
                failure = preview->result.errors.join(u'\n');
        } catch (const SafetyCopyFailure& e) {
            failure = tr("No safety copy of the books could be written, so nothing was changed:\n%1").arg(e.message());
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    });
    if (!self)
        co_return; // the run is answered no as it goes
    // Testing the preview too catches an exception whose text was empty.
    if (!failure.isEmpty() || !preview) {
        showResult(operation.failureTitle, failure, Kind::Error);
        co_return;
    }

    Confirm question = forTheseBooks(operation.confirm);
    // What the run did comes first, then a blank line, then the operation's own warning.
    question.message = preview->describe(operation.kind, now) + QStringLiteral("\n\n") + question.message;
    const bool confirmed = co_await interaction().confirm(question);
    // The order matters: busy() is a call on the screen, so it may be reached only once self has
    // shown that the screen still exists. The flag was down while the question was open, so
    // another operation may be running by now.
    const bool yes = self && confirmed && !busy();
    // A no is passed on as well as a yes, so the run need not hold the books until its time limit.
    run.answer(yes);
    if (!yes)
        co_return;

    // Set again because an export or undo started while the question was open would have changed
    // it.
    m_running = Running::Import;
    co_await whileBusy([&]() -> QCoro::Task<> {
        ConfirmedRun::Outcome outcome;
        try {
            outcome = co_await run.outcome();
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        if (!self)
            co_return;
        // A yes alone does not prove a commit: the run may have expired or given up the books
        // first. An exception's text takes precedence over both of these messages.
        if (failure.isEmpty() && outcome.ending == ConfirmedRun::Outcome::Ending::Expired)
            failure = tr("Nothing was changed: the question was open for more than %1 minutes, and the "
                             "books cannot stay locked for longer. Please start again.")
                          .arg(ConfirmedRun::answerLimit.count());
        else if (failure.isEmpty() && outcome.ending != ConfirmedRun::Outcome::Ending::Committed)
            failure = tr("Nothing was changed: the books were needed elsewhere while the question was open. "
                             "Please start again.");
        if (!failure.isEmpty()) {
            showResult(operation.failureTitle, failure, Kind::Error);
            co_return;
        }
        QString message = resultMessage(outcome.result, operation.successLine);
        if (outcome.copy)
            message += QStringLiteral("\n\n")
                + SafetyCopies::notice(*outcome.copy, SafetyCopies::operationText(operation.safetyName));
        // The changes are already committed here, so errors in the result lead to a warning and
        // not to the failure title.
        if (outcome.result.hasErrors())
            showResult(operation.warningsTitle, message, Kind::Warning);
        else
            showResult(operation.successTitle, message, Kind::Success);
    });
}

void SettingsScreenState::resetAllData() { start(runReset(), tr("Reset")); }

QCoro::Task<> SettingsScreenState::runReset()
{
    QPointer<SettingsScreenState> self(this);
    Confirm first{tr("Reset All Data"),
        tr("This will permanently delete ALL data including:\n\n  • All transactions\n  • All donors and "
           "family members\n  • All account heads, regions, relationships\n\n%1")
            .arg(undoableLine()),
        tr("Yes, Delete Everything"), Color::Red, tr("Cancel"), QStringLiteral("delete_forever")};
    // Two separate questions must both be answered yes; a no to either ends the task before the
    // database is touched.
    if (!co_await interaction().confirm(forTheseBooks(first)) || !self)
        co_return;
    Confirm second{tr("Are you absolutely sure?"), tr("All data will be erased. %1").arg(undoableLine()),
        tr("Delete All Data"), Color::Red};
    if (!co_await interaction().confirm(forTheseBooks(second)) || !self)
        co_return;
    Database& db = database();
    std::optional<SafetyCopy> copy;
    QString failure;
    try {
        // The safeguarded change is opened before the tables are emptied and committed after, so
        // an exception from the reset skips the commit. The time is read here, when the job is
        // built, not when it runs.
        copy = co_await db.run([now = clock().now()](AppDatabase& d) {
            SafeguardedChange change(d, now, QStringLiteral("erase"));
            BackupImport::resetAllTables(d);
            return change.commit();
        });
    } catch (const SafetyCopyFailure& e) {
        failure = tr("No safety copy of the books could be written, so nothing was erased:\n%1").arg(e.message());
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    if (!failure.isEmpty())
        showResult(tr("Reset Failed"), failure, Kind::Error);
    else
        showResult(tr("Reset Complete"),
            tr("All data has been erased.")
                + (copy ? QStringLiteral("\n\n")
                            + SafetyCopies::notice(*copy, SafetyCopies::operationText(QStringLiteral("erase")))
                        : QString()),
            Kind::Success);
}

void SettingsScreenState::undoLastChange() { start(runUndo(), tr("Undo")); }

QCoro::Task<> SettingsScreenState::runUndo()
{
    if (busy())
        co_return;
    if (!actualDatabase()) {
        interaction().showSnack(
            tr("The sample database has no safety copies: its changes last only until the program closes."));
        co_return;
    }
    QPointer<SettingsScreenState> self(this);
    const GlobalSettings shown = settings();
    // Names the actual books directly instead of asking for the current database, so a change of
    // mode during the waits below cannot turn the undo on the sample books.
    Database& db = stores().databases().actual();
    std::optional<SafetyCopy> last;
    try {
        // A change a kill interrupted counts only if it committed.
        last = co_await db.run([](AppDatabase& d) {
            const SafetyCopies copies = SafetyCopies::besideBooks(d.connection().path());
            copies.settlePending(d);
            return copies.newestUndoable();
        });
    } catch (const std::exception& e) {
        if (self)
            showResult(tr("Undo Failed"), QString::fromUtf8(e.what()), Kind::Error);
        co_return;
    }
    if (!self)
        co_return;
    if (!last) {
        showResult(tr("Undo Last Change"),
            tr("There is no safety copy to put back: no restore, import, overwrite, migration or erase "
               "has changed these books yet."),
            Kind::Warning);
        co_return;
    }
    // Built once, so the question and the result give the same time. A copy taken at five past two
    // in the afternoon ends in " 14:05".
    const QString when = shown.formatDateTime(last->takenAt) + last->takenAt.toString(QStringLiteral(" HH:mm"));
    //: %1: the operation ("restore"); %2: when its safety copy was taken.
    Confirm question{tr("Undo Last Change"),
        tr("Put the books back as they were before the %1 of %2?\n\nThe books as they are now "
           "are kept as a safety copy first, so this undo can be undone too.")
            .arg(SafetyCopies::operationText(last->operation), when),
        tr("Undo"), Color::Orange, tr("Cancel"), QStringLiteral("undo")};
    if (!co_await interaction().confirm(question) || !self || busy())
        co_return;
    m_running = Running::Undo;
    co_await whileBusy([&]() -> QCoro::Task<> {
        std::optional<UndoneChange> undone;
        QString failure;
        try {
            // The leading :: is needed: without it the name would find this class's own
            // undoLastChange(), which starts the task and takes no arguments.
            undone = co_await ::undoLastChange(db, clock().now());
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        if (!self)
            co_return;
        // The optional decides, not the text, so an exception without a message is still reported
        // as a failure.
        if (!undone)
            showResult(tr("Undo Failed"), failure, Kind::Error);
        else
            showResult(tr("Undo Complete"),
                tr("The books are back as they were before the %1 of %2.\n\n%3")
                    .arg(SafetyCopies::operationText(undone->putBack.operation), when,
                        SafetyCopies::notice(undone->undoCopy, SafetyCopies::operationText(QStringLiteral("undo")))),
                Kind::Success);
    });
}

// The empty success line leaves the run's summary to stand alone when there are no errors.
SettingsScreenState::ImportOperation SettingsScreenState::mergeOperation()
{
    return importOperation(tr("Select Backup File"),
        Confirm{tr("Import from Excel"),
            tr("This will merge data from the backup file into the current database.\n\nExisting records "
               "with the same ID will be overwritten.\nNew records will be added.\n\nIt is recommended "
               "to export a backup first before importing."),
            tr("Proceed with Import"), Color::Orange, tr("Cancel"), QStringLiteral("upload_file")},
        ChangePreview::Kind::Merge, QStringLiteral("merge"),
        [](AppDatabase& d, const QString& path, const GlobalSettings& settings) {
            return BackupImport::run(d, path, BackupImport::Mode::Merge, settings);
        },
        QString(), {tr("Import Successful"), tr("Import Completed with Warnings"), tr("Import Failed")});
}

SettingsScreenState::ImportOperation SettingsScreenState::restoreOperation()
{
    return importOperation(tr("Select Backup File to Restore"),
        Confirm{tr("Reset & Restore"),
            tr("This will ERASE ALL current data and replace it with the selected backup file.\n\nUse "
               "this for:\n  • Recovering from a system crash\n  • Migrating to a new device\n\n%1\n\n"
               "Make sure you have selected the correct backup file.")
                .arg(undoableLine()),
            tr("Erase & Restore"), Color::Red, tr("Cancel"), QStringLiteral("warning")},
        ChangePreview::Kind::Restore, QStringLiteral("restore"),
        [](AppDatabase& d, const QString& path, const GlobalSettings& settings) {
            // The mode given here and the preview kind above are separate values: one steers the
            // import, the other the wording of the question, so they must be changed together.
            return BackupImport::run(d, path, BackupImport::Mode::Restore, settings);
        },
        QStringLiteral("\n\n") + tr("All data has been restored from backup."),
        {tr("Restore Successful"), tr("Restore Completed with Warnings"), tr("Restore Failed")});
}

SettingsScreenState::ImportOperation SettingsScreenState::overwriteOperation()
{
    return importOperation(tr("Select Backup File"),
        Confirm{tr("Overwrite Transactions"),
            tr("This will DELETE all current Account Heads and Transactions and replace them with those "
               "from the selected backup file.\n\nDonor records, Regions and Relationships are NOT "
               "affected.\n\n%1")
                .arg(undoableLine()),
            tr("Overwrite"), Color::Orange, tr("Cancel"), QStringLiteral("swap_horiz"), true},
        ChangePreview::Kind::Overwrite, QStringLiteral("overwrite"),
        [](AppDatabase& d, const QString& path, const GlobalSettings& settings) {
            return BackupImport::run(d, path, BackupImport::Mode::Overwrite, settings);
        },
        QStringLiteral("\n\n") + tr("Account Heads and Transactions replaced from backup."),
        {tr("Overwrite Successful"), tr("Overwrite Completed with Warnings"), tr("Overwrite Failed")});
}

SettingsScreenState::ImportOperation SettingsScreenState::migrationOperation()
{
    return importOperation(tr("Select Backup / Migration File"),
        Confirm{tr("Migrate from Tandrel"),
            tr("Select the Excel backup exported from Tandrel.\n\nAll Regions, Relationships, Account "
               "Heads, Donors and Transactions will be added. Records that already exist are skipped, "
               "so no duplicates are created.\n\nEach Account Head gets its own name as Parent Head. "
               "Heads with donor-linked transactions are marked Type = Personal; you can review both "
               "in Edit Account Heads.\n\nExisting data is NOT deleted."),
            tr("Migrate"), Color::Teal, tr("Cancel"), QStringLiteral("move_to_inbox")},
        ChangePreview::Kind::Migration, QStringLiteral("migration"),
        [](AppDatabase& d, const QString& path, const GlobalSettings& settings) {
            // Migration has its own importer and takes no mode, but as a job of the same shape it
            // passes through the same preview, question and commit as the others.
            return TandrelMigration::run(d, path, settings);
        },
        QString(), {tr("Migration Successful"), tr("Migration Completed with Warnings"), tr("Migration Failed")});
}
