/*
 * Drives the settings screen's export, import, erase and undo tasks with scripted answers, then
 * compares the recorded dialogs and the database's row counts. A test sets the file to choose and
 * queues its yes or no answers before starting a run, because the run consumes them as it reaches
 * each question. An import goes from file dialog to preview to confirmation to commit, and the
 * tests stop it at each of these points. The base fixture works on the sample books; the derived
 * one switches to the actual books, fills them and exports a backup, so that safety copies and
 * undo can be checked.
 */
#include "backup/excel_service.h"
#include "backup/safety_copies.h"
#include "database/database.h"
#include "database/sqlite_connection.h"
#include "recording_navigator.h"
#include "sample_data/sample_data.h"
#include "scripted_file_chooser.h"
#include "scripted_interaction.h"
#include "settings/database_stores.h"
#include "settings/db_mode.h"
#include "test_context.h"
#include "ui/framework/screen_services.h"
#include "ui/settings/settings_screen_state.h"
#include "wait_for.h"
#include "backup/backup_layout.h"
#include "workbook_files.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

using Kind = Interaction::ResultKind;
using namespace WorkbookFiles;

namespace {

class SettingsScreen : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared: services takes the four objects
    // above it, and state is attached to services while it is being initialised. Moving state or
    // services up would use objects that do not exist yet.
    TestContext test;
    ScriptedInteraction ui;
    ScriptedFileChooser chooser;
    RecordingNavigator navigator;
    ScreenServices services{test.context(), ui, chooser, navigator};
    std::unique_ptr<SettingsScreenState> state = attached(std::make_unique<SettingsScreenState>());
    QTemporaryDir dir;

    Database& books() { return test.context().databases().current(); }
    // The table name is pasted into the SQL because an identifier cannot be a bound parameter, so
    // pass only fixed names, as the tests here do.
    qint64 rows(const char* table)
    {
        return books().runSync([&](AppDatabase& d) { return d.scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toLongLong(); });
    }
    // Returns the screen it was given, so that attaching fits in a member initialiser and a test
    // can build a second screen after closing the first.
    std::unique_ptr<SettingsScreenState> attached(std::unique_ptr<SettingsScreenState> screen)
    {
        screen->attach(services);
        return screen;
    }
    // The name within the folder is fixed, so a test has one such workbook at a time.
    QString workbook(const QList<Sheet>& sheets)
    {
        const QString path = dir.filePath("in.xlsx");
        writeCells(path, sheets);
        return path;
    }
    // The sheet's header row, as a backup writes it.
    static QList<Cell> headerOf(const QString& sheet)
    {
        QList<Cell> cells;
        for (const QString& name : BackupLayout::sheet(sheet).header())
            cells << name;
        return cells;
    }
    // A backup of these Regions rows, its other sheets without rows.
    QString backupOfRegions(const Rows& regions)
    {
        // Every sheet of the layout is present with its header, which lets the file pass the check
        // for missing sheets; only Regions gets data.
        QList<Sheet> sheets;
        for (const QString& name : BackupLayout::sheetOrder())
            sheets << Sheet{name, {headerOf(name)}};
        // Index 1 relies on Regions being second in sheetOrder(). The rows go after the header
        // that is already there, so regions[0] is the first data row.
        sheets[1].rows << regions;
        return workbook(sheets);
    }
};

} // namespace

TEST_F(SettingsScreen, ExportCancelledShowsNothingAndSucceededShowsThePath)
{
    // No answer has been given to the chooser, which stands for a cancelled dialog.
    waitForTask(state->runExport());
    EXPECT_TRUE(ui.results.isEmpty());
    EXPECT_FALSE(state->exporting());

    // The answer has no extension, yet the message below names backup.xlsx: the export adds the
    // ending itself.
    chooser.answer = dir.filePath("backup");
    waitForTask(state->runExport());
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.results[0].title, "Export Successful");
    EXPECT_EQ(ui.results[0].message, "Backup saved to:\n" + dir.filePath("backup.xlsx"));
    EXPECT_EQ(ui.results[0].kind, Kind::Success);
    // asked[0] belongs to the cancelled run, so the name is suggested before the user's choice is
    // known. The exact stamp holds only while the test context's clock stays fixed.
    EXPECT_EQ(chooser.asked[0].suggestedName, "TandrelPlus_Backup_20260615_0000.xlsx");
}

TEST_F(SettingsScreen, ExportFailureShowsItsOwnText)
{
    // The parent folders do not exist, so the dialog succeeds and it is the writing that fails.
    chooser.answer = dir.filePath("no/such/folder/backup.xlsx");
    waitForTask(state->runExport());
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.results[0].title, "Export Failed");
    EXPECT_EQ(ui.results[0].kind, Kind::Error);
    EXPECT_TRUE(ui.results[0].message.startsWith("Could not write")) << ui.results[0].message.toStdString();
}

TEST_F(SettingsScreen, AFileDialogThatCannotOpenIsAFailureAndClearsTheBusyState)
{
    // The failure stays set for both runs below, so the export and the import each meet it at
    // their own dialog.
    chooser.failure = "Could not open the file dialog: none here.";
    waitForTask(state->runExport());
    ui.confirmAnswers.enqueue(true);
    waitForTask(state->runImport(SettingsScreenState::mergeOperation()));
    ASSERT_EQ(ui.results.size(), 2);
    // Results are kept in the order shown: the export ran first, then the import. The message is
    // the chooser's own text, and only the title tells which operation failed.
    for (const auto& [result, title] : {std::pair{ui.results[0], "Export Failed"}, std::pair{ui.results[1], "Import Failed"}}) {
        EXPECT_EQ(result.title, title);
        EXPECT_EQ(result.message, "Could not open the file dialog: none here.");
    }
    // The busy flags have to be cleared on the failing path too, or the screen would stay busy
    // after a dialog that never opened.
    EXPECT_FALSE(state->exporting());
    EXPECT_FALSE(state->importing());
}

TEST_F(SettingsScreen, CancellingTheFileDialogOrTheConfirmationChangesNothing)
{
    const qint64 vouchers = rows("transactions");
    // Without this check, an empty table would make the comparison at the end pass whatever the
    // imports did.
    ASSERT_GT(vouchers, 0);
    // Exported through the service and not through the screen, so the chooser's count of questions
    // starts at zero for the loop.
    const QString backup = waitForTask(ExcelService::exportAllTables(books(), dir.filePath("books.xlsx")));
    // These are the entry points that hand back no task to wait for, so the loop polls busy()
    // instead.
    for (auto start : {&SettingsScreenState::importFromExcel, &SettingsScreenState::resetAndRestore,
                       &SettingsScreenState::overwriteTransactions, &SettingsScreenState::migrateFromTandrel}) {
        chooser.answer.reset(); // the file dialog is cancelled
        (state.get()->*start)();
        ASSERT_TRUE(waitUntil([&] { return !state->busy(); }));
        chooser.answer = backup; // a file, its preview, then the confirmation answered no
        (state.get()->*start)();
        // Each operation asks for a file twice but reaches its confirmation once, so confirmations
        // are half the file questions: after the third operation, 6 / 2 = 3. No answer is queued,
        // which counts as no.
        ASSERT_TRUE(waitUntil([&] { return ui.confirms.size() == chooser.asked.size() / 2 && !state->busy(); }));
        EXPECT_FALSE(state->importing());
    }
    // Four operations with two dialogs each make 8; only the second dialog of each led to a
    // confirmation, which makes 4.
    EXPECT_EQ(chooser.asked.size(), 8);
    EXPECT_EQ(ui.confirms.size(), 4);
    EXPECT_TRUE(ui.results.isEmpty());
    EXPECT_EQ(rows("transactions"), vouchers);
    // The copy belongs to a confirmed change, so a refused one must not even create the folder.
    EXPECT_FALSE(QDir(test.folder()).exists("Safety copies"));
}

TEST_F(SettingsScreen, ConfirmationsHaveTheirTextsAndColours)
{
    // The operations are static descriptions, so their texts can be checked without running an
    // import or touching the books.
    const auto restore = SettingsScreenState::restoreOperation().confirm;
    EXPECT_EQ(restore.title, "Reset & Restore");
    EXPECT_EQ(restore.confirmText, "Erase & Restore");
    EXPECT_EQ(restore.confirmColor, Interaction::ButtonColor::Red);
    EXPECT_TRUE(restore.message.startsWith("This will ERASE ALL current data"));
    EXPECT_EQ(SettingsScreenState::mergeOperation().confirm.confirmColor, Interaction::ButtonColor::Orange);
    EXPECT_EQ(SettingsScreenState::overwriteOperation().confirm.confirmText, "Overwrite");
    EXPECT_EQ(SettingsScreenState::migrationOperation().confirm.confirmColor, Interaction::ButtonColor::Teal);
    // Enter never answers yes to replacing the books.
    EXPECT_TRUE(SettingsScreenState::overwriteOperation().confirm.destructive);
}

TEST_F(SettingsScreen, MergeWithoutErrorsShowsOnlyTheSummary)
{
    // The id r9 is new to the sample books, so the merge adds exactly one record.
    chooser.answer = backupOfRegions({{text("r9"), text("Far East"), text("FE")}});
    ui.confirmAnswers.enqueue(true);
    waitForTask(state->runImport(SettingsScreenState::mergeOperation()));
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.results[0].title, "Import Successful");
    // Compared whole, not by its start: this fixes the singular "record" and shows that no error
    // section follows when there are no errors.
    EXPECT_EQ(ui.results[0].message, "1 record imported");
    EXPECT_EQ(ui.results[0].kind, Kind::Success);
}

TEST_F(SettingsScreen, AnIncompleteWorkbookFailsAtItsPreviewBeforeAnythingIsAsked)
{
    const qint64 donors = rows("donors");
    // Two sheets are present, so the message has to name the other three, in the layout's order.
    chooser.answer = workbook({{"AccountHeads", {{text("id")}}}, {"Transactions", {{text("id")}}}});
    // A yes is waiting on purpose: if the screen did ask, the restore would go ahead and the
    // checks on confirms and donors would both fail.
    ui.confirmAnswers.enqueue(true);
    waitForTask(state->runImport(SettingsScreenState::restoreOperation()));
    EXPECT_TRUE(ui.confirms.isEmpty());
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.results[0].title, "Restore Failed");
    EXPECT_EQ(ui.results[0].kind, Kind::Error);
    EXPECT_EQ(ui.results[0].message, "Invalid backup file. Missing sheets: Regions, Relationships, Donors");
    EXPECT_EQ(rows("donors"), donors);
    EXPECT_FALSE(state->importing());
}

TEST_F(SettingsScreen, ManyRowErrorsListOnlyTheFirstTen)
{
    Rows regions;
    // All rows share the code Z under different ids. Row i = 0 is imported and i = 1 to 25 collide
    // with it, giving 1 record and 25 errors.
    for (int i = 0; i < 26; ++i) // one region, then 25 that repeat its code
        regions << QList<Cell>{QString("r%1").arg(i), text("Zone"), text("Z")};
    chooser.answer = backupOfRegions(regions);
    ui.confirmAnswers.enqueue(true);
    waitForTask(state->runImport(SettingsScreenState::mergeOperation()));
    ASSERT_EQ(ui.results.size(), 1);
    const QString message = ui.results[0].message;
    // Row numbers in messages count data rows from 1 and leave out the header: r0 is row 1, so the
    // first repeat, r1, is row 2.
    EXPECT_TRUE(message.startsWith("1 record imported, 25 errors\n\nErrors:\nRegions row 2: ")) << message.toStdString();
    // Ten listed errors starting at row 2 end at row 11, so row 12 is the first one left out,
    // though the summary still counts all 25.
    EXPECT_EQ(message.count("Regions row"), 10);
    EXPECT_TRUE(message.contains("Regions row 11: "));
    EXPECT_FALSE(message.contains("Regions row 12: "));
}

TEST_F(SettingsScreen, RestoreSuccessAddsItsLine)
{
    // One path serves both dialogs: the export saves to it and the restore then opens it.
    chooser.answer = dir.filePath("backup.xlsx");
    waitForTask(state->runExport());
    // Drops the export's own result, so that index 0 below is the restore's.
    ui.results.clear();
    ui.confirmAnswers.enqueue(true);
    waitForTask(state->runImport(SettingsScreenState::restoreOperation()));
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.results[0].title, "Restore Successful");
    EXPECT_TRUE(ui.results[0].message.endsWith(" records imported\n\nAll data has been restored from backup."));
    // A backup carries no family members, so a restore, which empties the books first, leaves this
    // table without rows.
    EXPECT_EQ(rows("donor_families"), 0);
}

TEST_F(SettingsScreen, FailedImportShowsTheFailure)
{
    // The file does not exist, so the run fails while reading for its preview. The title comes
    // from the chosen operation, here the migration.
    chooser.answer = dir.filePath("missing.xlsx");
    ui.confirmAnswers.enqueue(true);
    waitForTask(state->runImport(SettingsScreenState::migrationOperation()));
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.results[0].title, "Migration Failed");
    EXPECT_EQ(ui.results[0].kind, Kind::Error);
    EXPECT_TRUE(ui.results[0].message.startsWith("Cannot read")) << ui.results[0].message.toStdString();
}

TEST_F(SettingsScreen, EraseNeedsBothConfirmations)
{
    // The first question is answered yes and the second no: a single yes must leave the books as
    // they are.
    ui.confirmAnswers << true << false;
    waitForTask(state->runReset());
    EXPECT_EQ(ui.confirms.size(), 2);
    EXPECT_EQ(ui.confirms[1].title, "Are you absolutely sure?");
    // The sample books keep no safety copy: the questions do not promise one.
    for (const Interaction::Confirm& asked : ui.confirms) {
        EXPECT_TRUE(asked.message.endsWith("These are the sample books: they are filled in afresh at the next start."))
            << asked.message.toStdString();
        EXPECT_FALSE(asked.message.contains("Undo Last Change"));
    }
    EXPECT_GT(rows("transactions"), 0);
    EXPECT_TRUE(ui.results.isEmpty());

    ui.confirmAnswers << true << true;
    // This call returns no task, so the test waits for the result to appear. That works only
    // because results was checked to be empty just before.
    state->resetAllData(); // as the button does
    ASSERT_TRUE(waitUntil([&] { return !ui.results.isEmpty(); }));
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.results[0].title, "Reset Complete");
    EXPECT_EQ(ui.results[0].message, "All data has been erased.");
    // The erase covers family members as well, a table that backups do not carry.
    for (const char* table : {"transactions", "donor_families", "donors", "account_heads", "regions", "relationships"})
        EXPECT_EQ(rows(table), 0) << table;
}

// Beside "Reset All Data": the database it would erase, following a switch of the mode.
TEST_F(SettingsScreen, TheEraseNamesTheDatabaseItActsOn)
{
    test.context().dbMode().setMode(DbMode::Sample);
    EXPECT_EQ(state->databaseName(), "Sample Database");
    // Read by property name, the way a QML binding reads it, so a renamed or removed property
    // fails here too.
    EXPECT_FALSE(state->property("actualMode").toBool());
    // The spy has to exist before the switch, since it records only signals sent after it was
    // made.
    QSignalSpy changed(state.get(), &ScreenState::modeChanged);
    test.context().dbMode().setMode(DbMode::Actual);
    // At least one signal is required; a repeated one does no harm to the bindings, so the exact
    // count is left open.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(state->property("databaseName").toString(), "Actual Database");
    EXPECT_TRUE(state->property("actualMode").toBool());
}

TEST_F(SettingsScreen, ClosedScreenShowsNoResult)
{
    chooser.answer = backupOfRegions({{text("r9"), text("Far East"), text("FE")}});
    // Looks for the row in the books themselves, because a closed screen leaves no result to judge
    // by.
    const auto far = [&] {
        return books().runSync([](AppDatabase& d) { return d.regions().count(Query{.where = "id = 'r9'"}); });
    };
    // Closed while its file dialog is open: nothing is read, asked or written.
    chooser.onAsked = [&] { state.reset(); };
    waitForTask(state->runImport(SettingsScreenState::mergeOperation()));
    EXPECT_TRUE(ui.confirms.isEmpty());
    EXPECT_EQ(far(), 0);

    // Closed while its question is open: the run, done for the question, is undone.
    state = attached(std::make_unique<SettingsScreenState>());
    // Must be cleared, or the second screen would also close at its file dialog and never reach
    // the question.
    chooser.onAsked = nullptr;
    ui.confirmAnswers.enqueue(true);
    ui.onConfirm = [&] { state.reset(); };
    waitForTask(state->runImport(SettingsScreenState::mergeOperation()));
    // The scripted interaction outlives both screens, so this covers the first half of the test as
    // well.
    EXPECT_TRUE(ui.results.isEmpty());
    EXPECT_EQ(far(), 0);
}


// The actual books: every change is previewed, copied first, named in its result, and can be undone.
class SettingsOnTheActualBooks : public SettingsScreen {
protected:
    // Leaves the actual books seeded, a backup of those same books on disk and the chooser still
    // answering with it. A test can therefore start a restore at once, with the results list
    // empty.
    void SetUp() override
    {
        test.context().dbMode().setMode(DbMode::Actual);
        // The seeding runs inside one transaction, so the books are filled as a whole or not at
        // all.
        books().runSync([](AppDatabase& d) { d.transaction([&] { SampleData::seed(d); }); });
        chooser.answer = dir.filePath("backup.xlsx");
        waitForTask(state->runExport());
        ui.results.clear();
    }
    // Reads the folder anew on each call, so calls before and after a run can be compared.
    QList<SafetyCopy> copies() const { return SafetyCopies::besideBooks(test.actualDatabasePath()).list(); }
};

TEST_F(SettingsOnTheActualBooks, AConfirmedRestoreShowsItsPreviewThenCopiesTheBooksFirst)
{
    const qint64 families = rows("donor_families");
    ASSERT_GT(families, 0);
    ui.confirmAnswers.enqueue(true);
    waitForTask(state->runImport(SettingsScreenState::restoreOperation()));

    ASSERT_EQ(ui.confirms.size(), 1);
    const QString question = ui.confirms[0].message;
    // The preview stands above the question, which keeps its words and button.
    EXPECT_TRUE(question.startsWith("Account Heads: ")) << question.toStdString();
    // QString::arg fills both %1 marks with the same number: 12 family members would read "12 in
    // the books now — would be 0 added, 12 removed."
    EXPECT_TRUE(question.contains(QString("Family Members: %1 in the books now — would be 0 added, %1 removed.").arg(families)));
    EXPECT_TRUE(question.contains("\nNow: income ") && question.contains("\nAfter: income "));
    EXPECT_TRUE(question.endsWith(SettingsScreenState::restoreOperation().confirm.message));
    EXPECT_TRUE(question.contains("\n\nA safety copy is kept; Undo Last Change puts the books back.\n\n"));
    EXPECT_EQ(ui.confirms[0].confirmText, "Erase & Restore");

    ASSERT_EQ(copies().size(), 1);
    const SafetyCopy copy = copies().first();
    EXPECT_EQ(copy.operation, "restore");
    // The backup holds the same vouchers as the books had before the restore, so the count now is
    // also the count the copy should have.
    EXPECT_EQ(SafetyCopies::summarize(copy.path).vouchers, rows("transactions"));
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.results[0].title, "Restore Successful");
    EXPECT_TRUE(ui.results[0].message.endsWith("All data has been restored from backup.\n\n"
                                               "A safety copy of the books before this restore: "
                                               + QDir::toNativeSeparators(copy.path)))
        << ui.results[0].message.toStdString();
    EXPECT_EQ(rows("donor_families"), 0);
}

// Closed once the question is answered yes, while the commit waits for
// another program's read to end: the change still commits, and nothing is shown.
TEST_F(SettingsOnTheActualBooks, ClosedAfterItsYesTheRunStillCommitsAndShowsNothing)
{
    chooser.answer = backupOfRegions({{text("r9"), text("Far East"), text("FE")}});
    ui.confirmAnswers.enqueue(true);
    // Declared outside the callback so that the connection, and with it the open read, lasts after
    // the callback returns.
    std::optional<SqliteConnection> reader;
    ui.onConfirm = [&] {
        reader = SqliteConnection::openForReading(test.actualDatabasePath());
        // In SQLite a plain BEGIN takes no lock yet; the first read does, so the SELECT is needed
        // to make the commit wait.
        reader->execute("BEGIN");
        reader->execute("SELECT COUNT(*) FROM regions"); // holds its shared lock: the commit waits
    };
    // The task is kept, not waited for: its commit cannot end until the reader below lets go, so
    // waiting here would block the test.
    auto importing = state->runImport(SettingsScreenState::mergeOperation());
    ASSERT_TRUE(waitUntil([&] { return reader.has_value(); }));
    // Has to come before the reader's COMMIT. Once the lock is released the import could finish
    // and show its result while the screen is still open.
    state.reset();
    reader->execute("COMMIT");
    waitForTask(std::move(importing));
    EXPECT_TRUE(ui.results.isEmpty());
    EXPECT_EQ(books().runSync([](AppDatabase& d) { return d.regions().count(Query{.where = "id = 'r9'"}); }), 1)
        << "the merge committed";
}

TEST_F(SettingsOnTheActualBooks, EraseThenUndoPutsTheBooksBackAndTheUndoCanBeUndone)
{
    const qint64 vouchers = rows("transactions");
    ui.confirmAnswers << true << true;
    waitForTask(state->runReset());
    ASSERT_EQ(ui.confirms.size(), 2);
    for (const Interaction::Confirm& asked : ui.confirms)
        EXPECT_TRUE(asked.message.endsWith("A safety copy is kept; Undo Last Change puts the books back."))
            << asked.message.toStdString();
    // The copy was made before the erase, so it still has all the vouchers although the books are
    // empty now.
    EXPECT_EQ(rows("transactions"), 0);
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_TRUE(ui.results[0].message.startsWith("All data has been erased.\n\nA safety copy of the books before this erase: "));

    ui.confirmAnswers << true;
    waitForTask(state->runUndo());
    // Two questions came from the erase and one from the undo, so the undo's question is at index
    // 2.
    ASSERT_EQ(ui.confirms.size(), 3);
    EXPECT_EQ(ui.confirms[2].title, "Undo Last Change");
    EXPECT_TRUE(ui.confirms[2].message.startsWith("Put the books back as they were before the erase of "))
        << ui.confirms[2].message.toStdString();
    EXPECT_EQ(ui.confirms[2].confirmText, "Undo");
    EXPECT_EQ(rows("transactions"), vouchers);
    ASSERT_EQ(ui.results.size(), 2);
    EXPECT_EQ(ui.results[1].title, "Undo Complete");
    EXPECT_TRUE(ui.results[1].message.contains("A safety copy of the books before this undo: ")) << ui.results[1].message.toStdString();
    EXPECT_FALSE(state->undoing());

    // The first undo made its own copy of the erased books before putting the vouchers back. The
    // second undo takes that newest copy, so the count goes from the full number back to 0.
    ui.confirmAnswers << true;
    waitForTask(state->runUndo());
    EXPECT_EQ(rows("transactions"), 0);
}

TEST_F(SettingsOnTheActualBooks, UndoAnsweredNoOrWithoutACopyChangesNothing)
{
    waitForTask(state->runUndo()); // nothing to put back yet
    // With no copy to offer, the undo reports this as a result and asks nothing.
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.results[0].title, "Undo Last Change");
    EXPECT_TRUE(ui.results[0].message.startsWith("There is no safety copy to put back"));

    // Both answers are used up by the erase, so the undo after it finds none queued and is
    // refused.
    ui.confirmAnswers << true << true;
    waitForTask(state->runReset());
    waitForTask(state->runUndo()); // answered no
    EXPECT_EQ(rows("transactions"), 0);
    // The single copy is the one from the erase: an undo makes its copy only after a yes.
    EXPECT_EQ(copies().size(), 1);
}

TEST_F(SettingsScreen, TheSampleDatabaseMakesNoSafetyCopies)
{
    chooser.answer = dir.filePath("backup.xlsx");
    waitForTask(state->runExport());
    ui.confirmAnswers.enqueue(true);
    waitForTask(state->runImport(SettingsScreenState::restoreOperation()));
    // The export's result is at index 0 and the restore's at index 1.
    ASSERT_EQ(ui.results.size(), 2);
    EXPECT_FALSE(ui.results[1].message.contains("safety copy"));
    waitForTask(state->runUndo());
    // On the sample books the undo ends in a snack message, not in a result dialog, and asks no
    // question.
    EXPECT_EQ(ui.lastSnack(), "The sample database has no safety copies: its changes last only until the program closes.");
    EXPECT_FALSE(QDir(test.folder()).exists("Safety copies"));
}
