#include "backup/excel_service.h"
#include "database/receipt_log.h"
#include "home_fixture.h"
#include "recording_navigator.h"
#include "reports/voucher_slips.h"
#include "screen_fixture.h"
#include "scripted_file_chooser.h"
#include "settings/global_settings_notifier.h"
#include "ui/framework/report_preview.h"
#include "ui/preview/pdf_preview_screen_state.h"
#include "ui/records/manage_account_heads_screen_state.h"
#include "ui/records/manage_donors_screen_state.h"
#include "ui/records/manage_regions_screen_state.h"
#include "ui/reports/advanced_reports_screen_state.h"
#include "ui/reports/reports_screen_state.h"
#include "ui/settings/settings_screen_state.h"
#include "ui/vouchers/view_transactions_screen_state.h"

#include <QDir>
#include <QTest>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>

// Every screen with a long operation, closed while the operation waits on the
// database or a file: the operation ends without touching the screen, shows
// nothing, opens no preview, writes nothing beyond what its job committed and
// leaves no temporary report file.

namespace {

// Holds the database worker until opened, so the next job of an operation
// waits behind it while the test closes the screen.
class WorkerGate {
public:
    explicit WorkerGate(Database& db)
    {
        db.post([this](AppDatabase&) { m_released.acquire(); });
    }
    ~WorkerGate() { open(); }
    void open()
    {
        if (!m_open) {
            m_open = true;
            m_released.release();
        }
    }

private:
    QSemaphore m_released;
    bool m_open = false;
};

// A temp folder of the test's own, so that reports of tests running beside it do not count.
class OwnTempFolder {
public:
    OwnTempFolder() : m_wasSet(qEnvironmentVariableIsSet("TMPDIR")), m_previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
    }
    ~OwnTempFolder()
    {
        if (m_wasSet)
            qputenv("TMPDIR", m_previous);
        else
            qunsetenv("TMPDIR");
    }
    // Temporary report files (tandrel-report-*.pdf) left in it.
    QStringList reportFiles() const
    {
        return QDir(m_dir.path()).entryList({QStringLiteral("tandrel-report-*.pdf")}, QDir::Files);
    }

private:
    QTemporaryDir m_dir;
    bool m_wasSet;
    QByteArray m_previous;
};

class ScreenClosedMidOperation : public ScreenTest {
protected:
    ScreenClosedMidOperation() { ctx.context().dbMode().setMode(DbMode::Sample); }

    // Closes `state` while `task` waits behind the gate, then lets the task end.
    template <typename State>
    void closeWhileWaiting(std::unique_ptr<State>& state, QCoro::Task<> task, WorkerGate& gate)
    {
        state.reset();
        gate.open();
        waitForTask(std::move(task));
    }

    void expectNothingShown()
    {
        EXPECT_TRUE(navigator.pushes.isEmpty());
        EXPECT_TRUE(dialogs.snacks.isEmpty()) << dialogs.lastSnack().toStdString();
        EXPECT_TRUE(dialogs.results.isEmpty());
    }

    template <typename State>
    std::unique_ptr<State> open()
    {
        auto state = std::make_unique<State>();
        state->attach(services);
        return state;
    }

    QTemporaryDir dir;
    OwnTempFolder temp;
    QStringList reportFiles() const { return temp.reportFiles(); }
};

TEST_F(ScreenClosedMidOperation, ReportOfAClosedReportsScreenIsDropped)
{
    auto state = open<ReportsScreenState>();
    WorkerGate gate(db());
    auto task = state->produce(state->reportNamed("cashbook-date"));
    closeWhileWaiting(state, std::move(task), gate);
    expectNothingShown();
    EXPECT_TRUE(reportFiles().isEmpty()) << reportFiles().join(' ').toStdString();
}

TEST_F(ScreenClosedMidOperation, ReportOfAClosedAdvancedReportsScreenIsDropped)
{
    auto state = open<AdvancedReportsScreenState>();
    WorkerGate gate(db());
    auto task = state->produce(state->reportNamed("parent-summary-alpha"));
    closeWhileWaiting(state, std::move(task), gate);
    expectNothingShown();
    EXPECT_TRUE(reportFiles().isEmpty()) << reportFiles().join(' ').toStdString();
}

TEST_F(ScreenClosedMidOperation, ReportFinishedAfterTheUserWentElsewhereIsNotPushedOverIt)
{
    ReportsScreenState state;
    state.attach(services);
    WorkerGate gate(db());
    auto task = state.produce(state.reportNamed("summary-alpha"));
    navigator.onTop = false; // the help screen was opened on top meanwhile
    gate.open();
    waitForTask(std::move(task));
    expectNothingShown();
    EXPECT_FALSE(state.busy());
    EXPECT_TRUE(reportFiles().isEmpty()) << reportFiles().join(' ').toStdString();

    navigator.onTop = true; // back on the reports screen, the next report opens as usual
    waitForTask(state.produce(state.reportNamed("summary-alpha")));
    ASSERT_EQ(navigator.pushes.size(), 1);
    EXPECT_TRUE(std::exchange(navigator.pushes[0].report, std::nullopt)); // the preview took it and let it go
    EXPECT_TRUE(reportFiles().isEmpty()) << reportFiles().join(' ').toStdString();
}

// A row's receipt is read and rendered behind the gate, after the home screen
// has gone: nobody sees it, and nothing is counted.
TEST_F(ScreenClosedMidOperation, ReceiptOfAClosedHomeScreenIsDroppedAndNotCounted)
{
    ctx.context().dbMode().setMode(DbMode::Actual);
    addVoucher("1001", "2026-06-10", addHead("Donation", "Income"), 500);
    auto state = open<HomeScreenState>();
    WorkerGate gate(db());
    auto task = state->producePrint("tx-1001", report::SlipKind::Receipt);
    closeWhileWaiting(state, std::move(task), gate);
    expectNothingShown();
    EXPECT_EQ(onDb([](AppDatabase& d) { return ReceiptLog::timesPrinted(d, "tx-1001"); }), 0);
    EXPECT_TRUE(reportFiles().isEmpty()) << reportFiles().join(' ').toStdString();
}

TEST_F(ScreenClosedMidOperation, HomeSaveWritesTheVoucherAndTouchesNothingElse)
{
    ctx.context().dbMode().setMode(DbMode::Actual);
    const QString head = addHead("Donation", "Income");
    auto state = open<HomeScreenState>();
    HomeScreenStateProbe{*state}.reload();
    state->entry()->setSelectedHeadId(head);
    state->entry()->setAmount("250");
    state->entry()->setVoucherNo("R-1");
    WorkerGate gate(db());
    auto task = HomeScreenStateProbe{*state}.saving();
    closeWhileWaiting(state, std::move(task), gate);
    expectNothingShown();
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.transactions().select().size(); }), 1);
}

TEST_F(ScreenClosedMidOperation, VoucherDeleteCommitsAndShowsNothing)
{
    ctx.context().dbMode().setMode(DbMode::Actual);
    const QString head = addHead("Donation", "Income");
    addVoucher("R-1", "2026-05-01", head, 100);
    addVoucher("R-2", "2026-05-02", head, 200);
    auto state = open<ViewTransactionsScreenState>();
    waitForTask(state->loadAsync());
    ASSERT_EQ(state->vouchers().rowCount(), 2);
    dialogs.confirmAnswers << true;
    WorkerGate gate(db());
    auto task = state->deleteAsync(state->vouchers().rows().transaction(*state->vouchers().shownAt(0)));
    closeWhileWaiting(state, std::move(task), gate);
    ASSERT_EQ(dialogs.confirms.size(), 1);
    dialogs.confirms.clear();
    expectNothingShown();
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.transactions().select().size(); }), 1);
}

TEST_F(ScreenClosedMidOperation, ExportClosedWhileReadingOpensNoSaveDialogAndWritesNothing)
{
    auto state = open<SettingsScreenState>();
    chooser.answer = dir.filePath("backup.xlsx");
    WorkerGate gate(db());
    auto task = state->runExport();
    closeWhileWaiting(state, std::move(task), gate);
    expectNothingShown();
    EXPECT_TRUE(chooser.asked.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ScreenClosedMidOperation, ImportAndRestoreCommitTheirJobAndShowNoResult)
{
    // A backup of the sample books, restored into the empty actual books.
    const QString backup = dir.filePath("sample.xlsx");
    chooser.answer = backup;
    waitForTask(open<SettingsScreenState>()->runExport());
    dialogs.results.clear();
    ctx.context().dbMode().setMode(DbMode::Actual);
    const auto vouchersIn = [this] { return onDb([](AppDatabase& d) { return d.transactions().select().size(); }); };
    ASSERT_EQ(vouchersIn(), 0);

    for (auto operation : {&SettingsScreenState::mergeOperation, &SettingsScreenState::restoreOperation}) {
        // Closed while the file is read for its preview: nothing is asked or written.
        auto state = open<SettingsScreenState>();
        dialogs.confirmAnswers << true;
        {
            WorkerGate gate(db());
            auto task = state->runImport(operation());
            closeWhileWaiting(state, std::move(task), gate);
        }
        EXPECT_TRUE(dialogs.confirms.isEmpty());
        EXPECT_EQ(vouchersIn(), 0);

        // Closed after the confirmation, while the run waits for the worker: the job commits, nothing is shown.
        state = open<SettingsScreenState>();
        std::optional<WorkerGate> gate;
        dialogs.onConfirm = [&] { gate.emplace(db()); };
        auto task = state->runImport(operation());
        ASSERT_TRUE(waitUntil([&] { return gate.has_value(); }));
        dialogs.onConfirm = nullptr;
        closeWhileWaiting(state, std::move(task), *gate);
        EXPECT_GT(vouchersIn(), 0);
        onDb([](AppDatabase& d) {
            d.rawStatement("DELETE FROM transactions"); // the next operation starts from empty books again
            return 0;
        });
        dialogs.confirms.clear();
    }
    expectNothingShown();
}

TEST_F(ScreenClosedMidOperation, PreviewClosedDuringDownloadWritesWholeOrNothingAndReleasesTheReport)
{
    const auto previewOf = [this](ReportFile file) {
        auto preview = open<PdfPreviewScreenState>();
        ReportHandOver handOver(file);
        preview->takeReport(&handOver);
        preview->setBaseName(file.baseName());
        return preview;
    };
    QString reportPath;
    {
        ReportFile file = ReportFile::create("Report_20260615");
        reportPath = file.path();
        QFile f(file.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8 << 20, 'x')); // large enough that the copy is still running
        f.close();

        // Closed while the save dialog is open: nothing is written.
        auto preview = previewOf(file);
        chooser.answer = dir.filePath("early.pdf");
        chooser.onAsked = [&] { preview.reset(); };
        waitForTask(preview->downloadReport());
        EXPECT_FALSE(QFile::exists(dir.filePath("early.pdf")));

        // Closed while the copy runs: the copy ends whole, with no message.
        preview = previewOf(file);
        chooser.onAsked = nullptr;
        chooser.answer = dir.filePath("late.pdf");
        auto task = preview->downloadReport();
        preview.reset();
        waitForTask(std::move(task));
        EXPECT_EQ(QFileInfo(dir.filePath("late.pdf")).size(), 8 << 20);
    }
    expectNothingShown();
    EXPECT_FALSE(QFile::exists(reportPath));
}

// A screen closed while its load is still queued on the database: the answer
// arrives for a state that is gone and is dropped, not written into it.
template <typename State>
class ListScreenClosedWhileLoading : public ScreenTest {};

using ListStates = ::testing::Types<ManageRegionsScreenState, ManageAccountHeadsScreenState, ManageDonorsScreenState,
                                    ViewTransactionsScreenState>;
TYPED_TEST_SUITE(ListScreenClosedWhileLoading, ListStates);

TYPED_TEST(ListScreenClosedWhileLoading, AnswerIsDropped)
{
    this->addHead("Donation", "Income");
    this->addDonor(1, "Anna");
    auto state = std::make_unique<TypeParam>();
    state->attach(this->services);
    WorkerGate gate(this->db());
    auto task = state->loadAsync();
    state.reset();
    gate.open();
    waitForTask(std::move(task));
    EXPECT_TRUE(this->dialogs.snacks.isEmpty());
}

} // namespace
