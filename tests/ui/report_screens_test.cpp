/*
 * Runs reports from the two reports screens and follows each produced file into the preview, where
 * it is saved or shared. Scripted dialogs, a scripted file chooser and a recording navigator stand
 * in for the user: a finished report shows up as a recorded push carrying the file and its base
 * name, a failed one as a snack. Report runs are asynchronous, so a test waits for the state to
 * stop being busy, or for the task to end, before it looks at either. The save and share suites
 * skip report production and open a tiny fixed file, so that the copy can be compared byte for
 * byte.
 */
#include "case_printing.h"
#include "database/database.h"
#include "recording_navigator.h"
#include "scripted_file_chooser.h"
#include "scripted_interaction.h"
#include "test_context.h"
#include "ui/framework/report_preview.h"
#include "ui/framework/screen_services.h"
#include "ui/preview/pdf_preview_screen_state.h"
#include "ui/preview/report_sharing.h"
#include "pdf_text.h"
#include "ui/reports/advanced_reports_screen_state.h"
#include "ui/reports/reports_screen_state.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The screens on the seeded sample database of a test context.
class ReportScreensTest : public ::testing::Test {
protected:
    TestContext context;
    ScriptedInteraction interaction;
    ScriptedFileChooser chooser;
    RecordingNavigator navigator;
    // Built from the four members above it, so it has to stay declared after them: members are
    // constructed in declaration order.
    ScreenServices services{context.context(), interaction, chooser, navigator};

    // A fatal assertion only leaves this helper. After a time-out the calling test goes on, so one
    // that depends on the run being over has to check busy() itself.
    static void waitWhileBusy(ScreenState& state) { ASSERT_TRUE(waitUntil([&] { return !state.busy(); })); }

    // A preview of a small report "Report_20260615" whose file holds "%PDF-1.4 test".
    void openSmallReport(PdfPreviewScreenState& preview)
    {
        // The local handle and the hand-over both end with this method; from then on it is the
        // preview that keeps the file on disk.
        ReportFile file = ReportFile::create("Report_20260615");
        QFile f(file.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 test");
        // Closing flushes QFile's buffer; before that the bytes need not be on disk for the
        // preview to read.
        f.close();
        ReportHandOver handOver(file);
        preview.attach(services);
        preview.takeReport(&handOver);
        preview.setBaseName(file.baseName());
    }
};

TEST_F(ReportScreensTest, PressingTwiceQuicklyProducesOneReportThatOpensThePreview)
{
    ReportsScreenState state;
    state.attach(services);
    // The run has only been started when this returns. The test does not go back to the event loop
    // before the second call, so that call meets a busy state.
    state.runReport("summary-alpha");
    EXPECT_TRUE(state.busy());
    state.runReport("summary-seq"); // refused while busy
    waitWhileBusy(state);
    ASSERT_FALSE(state.busy());
    ASSERT_EQ(navigator.pushes.size(), 1);
    EXPECT_EQ(navigator.pushes[0].screen, "PdfPreviewScreen");
    EXPECT_EQ(navigator.pushes[0].properties.value("baseName").toString(), "Summary_Alpha_20260615");
    EXPECT_TRUE(interaction.snacks.isEmpty());

    // The preview takes the file; it stays while the preview lives.
    ASSERT_TRUE(navigator.pushes[0].report);
    // Copied now, because the recorded push is emptied below and could no longer be asked for its
    // path.
    const QString path = navigator.pushes[0].report->path();
    {
        // The inner block ends the preview's life before the last check, which expects the file to
        // be gone with it.
        PdfPreviewScreenState preview;
        preview.attach(services);
        // The exchange leaves the recorded push without its report. Otherwise the navigator would
        // still hold the file and it would outlive the preview.
        ReportHandOver handOver(*std::exchange(navigator.pushes[0].report, std::nullopt));
        preview.takeReport(&handOver);
        ASSERT_TRUE(preview.report());
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_FALSE(QFile::exists(path));
}

// A push that made no page (it failed) keeps nothing: the file goes as the push returns.
TEST_F(ReportScreensTest, AReportNoPageTookIsNotKept)
{
    struct NoPage : PageNavigator {
        int pushes = 0;
        void push(const QString&, const QVariantMap&) override { ++pushes; }
        void pop() override {}
        bool isOnTop(const QObject*) const override { return true; }
    } nowhere;
    ReportFile file = ReportFile::create("Report_20260615");
    const QString path = file.path();
    ASSERT_TRUE(QFile::exists(path));
    // Moved in, so the test keeps no hold on the file that could explain its survival or delay its
    // removal.
    ReportPreview::open(nowhere, std::move(file));
    // Shows that the push was really reached, so the file did not vanish merely because opening
    // gave up earlier.
    EXPECT_EQ(nowhere.pushes, 1);
    EXPECT_FALSE(QFile::exists(path));
}

// The receipts section runs its three reports on the screen's books and settings.
TEST_F(ReportScreensTest, ReceiptsSectionOpensEachReportInThePreview)
{
    ReportsScreenState state;
    state.attach(services);
    for (const char* key :
         {"receipts", "receipt-register", "receipt-register-by-head", "giving-statements", "payment-vouchers"}) {
        state.runReport(key);
        // A run requested while another is busy is refused, so without this wait later keys of the
        // loop would push nothing.
        waitWhileBusy(state);
    }
    QStringList names;
    for (const auto& push : navigator.pushes)
        names << push.properties.value("baseName").toString();
    // Pushes are recorded in the order the reports ran, so the comparison covers the order as well
    // as the names.
    EXPECT_EQ(names, (QStringList{"Receipts_20260615", "ReceiptRegister_20260615", "ReceiptRegisterByHead_20260615",
                                  "GivingStatements_20260615", "PaymentVouchers_20260615"}));
    EXPECT_TRUE(interaction.snacks.isEmpty());
}

// The report language chosen on one reports screen is the other's too, and
// every report after it prints in it.
TEST_F(ReportScreensTest, TheChosenReportLanguageIsRememberedForEveryReport)
{
    // Reads the text of the report in the given push; the recorded pushes keep their files alive,
    // so early reports can be read after later ones. A file that cannot be opened gives an empty
    // string, which fails the contains checks. Text is squeezed on both sides, as in
    // "RegionSummary", so spacing in the extracted text does not matter.
    const auto printed = [&](int push) {
        ReportFile& file = *navigator.pushes[push].report;
        QFile f(file.path());
        return f.open(QIODevice::ReadOnly) ? PdfText::squeezed(poppler::text(f.readAll())) : QString();
    };
    ReportsScreenState reports;
    reports.attach(services);
    EXPECT_EQ(reports.reportLanguages(), (QStringList{"English", "മലയാളം"}));
    EXPECT_EQ(reports.reportLanguageIndex(), 0);
    reports.runReport("region-summary");
    waitWhileBusy(reports);

    int changed = 0;
    QObject::connect(&reports, &ReportScreenState::reportLanguageChanged, [&] { ++changed; });
    reports.setReportLanguageIndex(1);
    reports.setReportLanguageIndex(7); // no such language: nothing changes
    // Two calls but one signal: index 1 was a change, index 7 lies outside the two languages and
    // is ignored.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(reports.reportLanguageIndex(), 1);
    reports.runReport("region-summary");
    waitWhileBusy(reports);
    reports.runReport("receipts");
    waitWhileBusy(reports);

    // A fresh state of another class starts at index 1 straight after attach, so the choice lives
    // in the shared preferences and not in the screen that made it.
    AdvancedReportsScreenState advanced;
    advanced.attach(services);
    EXPECT_EQ(advanced.reportLanguageIndex(), 1);
    advanced.runReport("parent-summary-alpha");
    waitWhileBusy(advanced);

    // Push 0 was printed before the change, 1 and 2 after it on the same screen, and 3 on the
    // advanced screen.
    ASSERT_EQ(navigator.pushes.size(), 4);
    EXPECT_TRUE(printed(0).contains("RegionSummary")) << "English until another is chosen";
    EXPECT_TRUE(printed(1).contains(PdfText::squeezed("പ്രദേശ സംഗ്രഹം")));
    EXPECT_TRUE(printed(2).contains(PdfText::squeezed("രസീത് നമ്പർ")));
    EXPECT_TRUE(printed(3).contains(PdfText::squeezed("പേരന്റ് ഹെഡുകളുടെ സംഗ്രഹം")));
    EXPECT_TRUE(interaction.snacks.isEmpty());
    EXPECT_EQ(context.context().preferences().text("reports/language"), "ml");
}

TEST_F(ReportScreensTest, FailedReportShowsTheErrorOnRedAndClearsBusy)
{
    ReportsScreenState state;
    state.attach(services);
    // The co_return is never reached, but it makes the lambda a coroutine. The exception is then
    // raised inside the task and travels through it, as in a real report, instead of leaving an
    // ordinary function call.
    waitForTask(state.produce([](ReportOutput) -> QCoro::Task<> { throw std::runtime_error("disk full"); co_return; }));
    EXPECT_FALSE(state.busy());
    ASSERT_EQ(interaction.snacks.size(), 1);
    EXPECT_EQ(interaction.snacks[0].text, "Error generating report: disk full");
    EXPECT_EQ(interaction.snacks[0].kind, Interaction::SnackKind::Error);
}

TEST_F(ReportScreensTest, DonorCodeIsATrimmedWholeNumberOfAKnownDonor)
{
    ReportsScreenState state;
    state.attach(services);
    int asked = 0;
    QObject::connect(&state, &ReportsScreenState::donorCodeRequested, [&] { ++asked; });
    // This report needs a donor first, so the call only emits the request and starts no run.
    state.runReport("donor-statement");
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(state.busy()); // the dialog is open
    EXPECT_FALSE(state.submitDonorCode("4a"));
    EXPECT_FALSE(state.submitDonorCode(""));
    EXPECT_FALSE(state.busy());
    // True means that a run was started. The spaces are trimmed, so " 1 " becomes donor 1 and the
    // base name DonorStatement_1_20260615.
    EXPECT_TRUE(state.submitDonorCode(" 1 "));
    waitWhileBusy(state);
    ASSERT_EQ(navigator.pushes.size(), 1);
    EXPECT_EQ(navigator.pushes[0].properties.value("baseName").toString(), "DonorStatement_1_20260615");
    EXPECT_TRUE(interaction.snacks.isEmpty());

    // 999 is a well-formed number, so it is accepted here; that no donor has it comes out only
    // during the run, which ends in a snack and leaves the push count at 1.
    EXPECT_TRUE(state.submitDonorCode("999"));
    waitWhileBusy(state);
    EXPECT_EQ(navigator.pushes.size(), 1);
    ASSERT_EQ(interaction.snacks.size(), 1);
    EXPECT_EQ(interaction.snacks[0].text, "No donor has the code 999.");
}

TEST_F(ReportScreensTest, RegionHeadDialogOffersHeadsWithDonorVouchersAndTheNoticeOtherwise)
{
    Database& db = context.context().currentDatabase();
    // A region that no donor belongs to, so its list of heads must come out empty.
    db.runSync([](AppDatabase& d) { d.regions().insert(RegionsCompanion::insert("rq", "Quiet", "Q")); });
    ReportsScreenState state;
    state.attach(services);
    waitForTask(state.askRegionAndHead("region-head-ledger"));
    ASSERT_FALSE(state.regions().isEmpty());
    // Regions by name: the first is preselected with its first head.
    EXPECT_EQ(state.selectedRegion(), state.regions().first().toMap().value("code").toString());

    state.selectRegion("Q");
    EXPECT_TRUE(state.heads().isEmpty());
    // With no head to choose there is nothing to run, and the dialog's submit is refused.
    EXPECT_FALSE(state.submitRegionHead());

    state.selectRegion("N");
    ASSERT_FALSE(state.heads().isEmpty());
    QStringList names;
    for (const QVariant& h : state.heads())
        names << h.toMap().value("name").toString();
    QStringList sorted = names;
    // Compares UTF-8 bytes, as SQLite's default collation does, so "Z" sorts before "a". QString's
    // own operator compares UTF-16 units, which orders some characters outside the basic plane
    // differently.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    EXPECT_EQ(names, sorted);
    EXPECT_TRUE(names.contains("Monthly Subscription"));
    EXPECT_TRUE(state.submitRegionHead());
    waitWhileBusy(state);
    ASSERT_EQ(navigator.pushes.size(), 1);
    EXPECT_EQ(navigator.pushes[0].properties.value("baseName").toString(), "RegionHeadLedger_N_20260615");
}

// One run of the save dialog. An answer of nullopt means that no file was chosen, either because
// the user cancelled or, with dialogFailure set, because the dialog could not open.
struct SaveCase {
    const char* name;
    std::optional<QString> answer; // relative to the temp folder
    QString expectedFile;          // empty: nothing written
    QString expectedSnack;
    QString dialogFailure = {};
};
// GoogleTest finds this by argument type and names the case in its messages, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PreviewDownloadTest : public ReportScreensTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(PreviewDownloadTest, SavesWhereTheUserChooses)
{
    QTemporaryDir dir;
    PdfPreviewScreenState preview;
    openSmallReport(preview);

    const SaveCase& c = GetParam();
    chooser.failure = c.dialogFailure;
    // An absolute answer is passed on untouched, so "/nonexistent-folder/x.pdf" stays outside the
    // temp folder, while "books" becomes a path inside it.
    if (c.answer)
        chooser.answer = c.answer->startsWith('/') ? *c.answer : dir.filePath(*c.answer);
    waitForTask(preview.downloadReport());
    ASSERT_EQ(chooser.asked.size(), 1);
    EXPECT_EQ(chooser.asked[0].title, "Save report");
    EXPECT_EQ(chooser.asked[0].suggestedName, "Report_20260615.pdf");
    if (c.expectedFile.isEmpty()) {
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    } else {
        QFile saved(dir.filePath(c.expectedFile));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.expectedFile.toStdString();
        EXPECT_EQ(saved.readAll(), "%PDF-1.4 test");
        // The message names the file written, extension and all.
        EXPECT_EQ(interaction.lastSnack(), "Report saved: " + QDir::toNativeSeparators(dir.filePath(c.expectedFile)));
    }
    // Compares only as many characters as the case gives: for "Could not save: " the first 16,
    // leaving the reason after it open.
    EXPECT_EQ(interaction.lastSnack().left(c.expectedSnack.size()), c.expectedSnack);
}

// "books" has no extension and is written as books.pdf; "BOOKS.PDF" already has one, in whatever
// case, and keeps its name. The case names become part of the test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewDownloadTest,
    ::testing::Values(SaveCase{"appendsPdf", QString("books"), "books.pdf", "Report saved: "},
                      SaveCase{"keepsUpperCasePdf", QString("BOOKS.PDF"), "BOOKS.PDF", "Report saved: "},
                      SaveCase{"cancelShowsNothing", std::nullopt, "", ""},
                      SaveCase{"failureIsShown", QString("/nonexistent-folder/x.pdf"), "", "Could not save: "},
                      SaveCase{"dialogFailureIsShownInItsOwnWords", std::nullopt, "",
                               "Could not open the file dialog: none here.", "Could not open the file dialog: none here."}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShareCase {
    const char* name;
    QString openerScript; // empty: an opener that is not there
    QString expectedSnack;
};
void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

class PreviewShareTest : public ReportScreensTest, public ::testing::WithParamInterface<ShareCase> {
protected:
    // The opener is set for the whole process. Left alone, it would point later tests at a script
    // in a temp folder that has been deleted.
    void TearDown() override { ReportSharing::setOpener(QStringLiteral("xdg-open")); }
};

TEST_P(PreviewShareTest, HandsACopyToTheOpenerAndSaysWhenItFails)
{
    const ShareCase& c = GetParam();
    QTemporaryDir dir;
    const QString opener = dir.filePath("opener");
    if (!c.openerScript.isEmpty()) {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\n" + c.openerScript + "\n").toUtf8());
        // Must be closed before it is run: Linux refuses to execute a file that is still open for
        // writing.
        script.close();
        // A newly created file has no execute permission, and the opener is started as a program.
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Set in every case; with an empty script nothing exists at this path, which is how a missing
    // opener is played.
    ReportSharing::setOpener(opener);
    PdfPreviewScreenState preview;
    openSmallReport(preview);

    waitForTask(preview.shareReport());
    if (c.expectedSnack.isEmpty())
        EXPECT_TRUE(interaction.snacks.isEmpty()) << interaction.lastSnack().toStdString();
    else
        EXPECT_EQ(interaction.lastSnack(), c.expectedSnack);
    // The copy sits under the report's own name in the one share folder of this run.
    QFile shared(QDir(ReportSharing::shareFolder()).filePath("Report_20260615.pdf"));
    // The folder and the file name are the same for all cases, so a copy found after the case
    // without an opener could be left from an earlier one and would prove nothing.
    if (!c.openerScript.isEmpty()) {
        ASSERT_TRUE(shared.open(QIODevice::ReadOnly));
        EXPECT_EQ(shared.readAll(), "%PDF-1.4 test");
    }
}

// An opener that ends with 0 or is still running counts as having taken the file. One that fails
// is quoted from its error output if it wrote any; otherwise the message gives its exit code, here
// 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewShareTest,
    ::testing::Values(
        ShareCase{"openerTakesIt", "exit 0", ""},
        ShareCase{"openerStillRunningHasTakenIt", "sleep 30", ""},
        ShareCase{"openerFailsInItsOwnWords", "echo 'xdg-open: no method available for opening it' >&2; exit 3",
                  "Could not share: xdg-open: no method available for opening it"},
        ShareCase{"openerFailsSilently", "exit 4",
                  "Could not share: The PDF viewer could not open the file (opener ended with code 4)."},
        ShareCase{"noOpener", "", "Could not share: No application to open PDF files was found."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
