/*
 * Drives the reports screen's state object on a database that the tests fill, and checks which
 * reports reach the preview, which snack bars appear and how the choice dialog behaves. The
 * fixture attaches the state to scripted services and listens for dialogChanged; when a dialog is
 * up it runs the current `answer` on it, so a test sets `answer` before it starts a report.
 * Finished reports show up as pushes on the recording navigator, refusals and failures as snacks
 * on the scripted interaction. Operations called through the probe are waited for inside the call,
 * those started with runReport through the busy flag.
 */
#include "ui/reports/advanced_reports_screen_state.h"

#include "database/app_database.h"
#include "database/database.h"
#include "recording_navigator.h"
#include "scripted_file_chooser.h"
#include "scripted_interaction.h"
#include "seams/report_sink.h"
#include "settings/app_context.h"
#include "settings/database_stores.h"
#include "settings/db_mode.h"
#include "test_context.h"
#include "ui/framework/screen_services.h"
#include "wait_for.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QCoreApplication>

// Reaches the screen's operations, which are private to the screen.
struct AdvancedReportsScreenProbe {
    AdvancedReportsScreenState& s;
    // Waits for the task to end, so the dialog has to be answered meanwhile by the fixture's
    // dialogChanged handler.
    void membersDialog() { waitForTask(s.membersDialog("members-list")); }
    void duesDialog() { waitForTask(s.duesDialog("dues")); }
    void comprehensiveDialog() { waitForTask(s.comprehensiveDialog("dues-comprehensive")); }
    static QString headLabel(const AccountHead& h) { return AdvancedReportsScreenState::headLabel(h); }
};

namespace {

// The screen on an actual database (printed on 15 June 2026), with scripted
// snack bars; each opened dialog is answered by `answer`.
class AdvancedReportsScreenTest : public ::testing::Test {
protected:
    AdvancedReportsScreenTest()
    {
        // Set before the state is created and attached, so the screen starts on the same database
        // that onDb fills.
        t.context().dbMode().setMode(DbMode::Actual);
        state = std::make_unique<AdvancedReportsScreenState>();
        state->attach(services);
        QObject::connect(state.get(), &AdvancedReportsScreenState::dialogChanged, [this] {
            // dialog() is null once a report has finished, so the pointer is tested before the
            // dialog is counted and answered.
            if (ReportChoiceDialog* d = state->dialog()) {
                ++dialogsShown;
                answer(*d);
            }
        });
    }

    template <typename F>
    auto onDb(F job) { return t.context().databases().actual().runSync(job); }
    void region(const QString& name, const QString& code)
    {
        // The code doubles as the id, so a member is tied to a region by its code alone.
        onDb([&](AppDatabase& d) { d.regions().insert(RegionsCompanion::insert(code, name, code)); });
    }
    QString head(const QString& name, const QString& type = "Personal", const QString& parent = {})
    {
        onDb([&](AppDatabase& d) { d.accountHeads().insert(AccountHeadsCompanion::insert(name, name, "Income", 0, parent, type)); });
        return name; // the name is the id
    }
    void member(const QString& regionCode)
    {
        // The id is the fixed "d1", so a test calls this once.
        onDb([&](AppDatabase& d) { d.donors().insert(DonorsCompanion::insert("d1", 1, "Anna", {}, {}, {}, {}, OptText{regionCode})); });
    }
    // A failing ASSERT leaves only this helper; the calling test goes on with the failure
    // recorded.
    void waitUntilIdle() { ASSERT_TRUE(waitUntil([this] { return !state->busy(); })); }
    // The base names of the reports opened in the preview.
    QStringList previewed() const
    {
        QStringList names;
        for (const auto& push : navigator.pushes)
            names << push.properties.value("baseName").toString();
        return names;
    }
    AdvancedReportsScreenProbe probe() { return {*state}; }

    TestContext t;
    ScriptedInteraction interaction;
    ScriptedFileChooser chooser;
    RecordingNavigator navigator;
    // Built from the four members above, so it must stay below them; `state` comes later still and
    // is therefore destroyed before the services it is attached to.
    ScreenServices services{t.context(), interaction, chooser, navigator};
    std::unique_ptr<AdvancedReportsScreenState> state;
    // Cancelling by default keeps a test that sets no answer from waiting on an open dialog.
    std::function<void(ReportChoiceDialog&)> answer = [](ReportChoiceDialog& d) { d.cancel(); };
    int dialogsShown = 0;
};

TEST_F(AdvancedReportsScreenTest, WithoutRegionsTheDialogReportsSaySoAndTheParentSummariesStillRun)
{
    // Two heads of the default type "Personal" are enough for the comprehensive report, so only
    // the missing regions can stop it.
    head("Dues");
    head("Feast");
    probe().membersDialog();
    probe().duesDialog();
    probe().comprehensiveDialog();
    EXPECT_EQ(dialogsShown, 0);
    ASSERT_EQ(interaction.snacks.size(), 3);
    for (const auto& s : interaction.snacks) {
        EXPECT_EQ(s.text, "No regions found.");
        EXPECT_EQ(s.kind, Interaction::SnackKind::Default);
    }

    state->runReport("parent-summary-alpha");
    // A report asked for while another runs is dropped, so the first must end before the second
    // starts.
    waitUntilIdle();
    state->runReport("parent-summary-seq");
    waitUntilIdle();
    EXPECT_EQ(previewed(), QStringList({"ParentSummary_Alpha_20260615", "ParentSummary_Seq_20260615"}));
}

TEST_F(AdvancedReportsScreenTest, OnlyHeadsOfTypePersonalExactlyAreOffered)
{
    region("North", "N");
    region("East", "E");
    member("N");
    // The parent has the head's own name, so the label is plain "Dues".
    head("Dues", "Personal", "Dues");
    head("Feast", "personal"); // not "Personal"
    head("Rent", "General");

    QStringList offered;
    // -1 is no valid choice, so the checks below fail if the answer never ran.
    int regionIndex = -1, headIndex = -1;
    QStringList regions;
    answer = [&](ReportChoiceDialog& d) {
        offered = d.headLabels();
        regions = d.regionLabels();
        regionIndex = d.regionIndex();
        headIndex = d.headIndex();
        d.accept();
    };
    probe().duesDialog();
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(offered, QStringList({"Dues"}));
    // Index 0 stands for all regions; the others follow by name, so East comes before North
    // although it was added later.
    EXPECT_EQ(regions, QStringList({"All Regions", "East (E)", "North (N)"}));
    EXPECT_EQ(regionIndex, 1); // the first region by name
    EXPECT_EQ(headIndex, 0);
    // The only member is in North, yet the report opens for East: a region without members is not
    // refused.
    EXPECT_EQ(previewed(), QStringList({"Dues_E_20260615"}));
    EXPECT_FALSE(state->busy());
    EXPECT_EQ(state->dialog(), nullptr);

    probe().comprehensiveDialog();
    // Still the one dialog of the dues report: a single Personal head is refused before a second
    // dialog opens.
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(interaction.lastSnack(), "At least two account heads of Type \"Personal\" are needed. Set the Type in "
                                       "Data → Edit Account Heads.");
}

TEST_F(AdvancedReportsScreenTest, DuesWithoutPersonalHeadsIsRefused)
{
    // With a region stored, the refusal can only come from the heads.
    region("North", "N");
    head("Feast", "personal");
    probe().duesDialog();
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(interaction.lastSnack(),
              "No account heads of Type \"Personal\". Set the Type in Data → Edit Account Heads.");
}

TEST_F(AdvancedReportsScreenTest, MembersDialogStartsOnAllRegionsAndCancelRunsNothing)
{
    region("North", "N");
    member("N");
    int regionIndex = -1;
    answer = [&](ReportChoiceDialog& d) {
        regionIndex = d.regionIndex();
        d.cancel();
    };
    probe().membersDialog();
    EXPECT_EQ(regionIndex, 0);
    EXPECT_TRUE(previewed().isEmpty());
    EXPECT_TRUE(interaction.snacks.isEmpty());

    answer = [](ReportChoiceDialog& d) { d.accept(); };
    probe().membersDialog();
    answer = [](ReportChoiceDialog& d) {
        d.setRegionIndex(1);
        d.accept();
    };
    probe().membersDialog();
    EXPECT_EQ(previewed(), QStringList({"MembersList_All_20260615", "MembersList_N_20260615"}));
}

TEST_F(AdvancedReportsScreenTest, ComprehensiveDialogTicksUpToSixInTheOrderTicked)
{
    region("North", "N");
    member("N");
    // Seven heads, one more than the dialog takes, at indexes 0 to 6.
    for (const QString& name : {"A", "B", "C", "D", "E", "F", "G"})
        head(name);

    QStringList passed;
    answer = [&](ReportChoiceDialog& d) {
        EXPECT_EQ(d.selectionLine(), "Select 2 to 6 Account Heads  (0 selected)");
        EXPECT_EQ(d.hint(), "");
        EXPECT_FALSE(d.canGenerate());
        // C goes first so that the order of ticking (C, A, B) differs from the order of the list.
        d.toggleHead(2); // C
        EXPECT_EQ(d.hint(), "Use the Dues Report for Single Head");
        EXPECT_TRUE(d.hintIsWarning());
        d.accept(); // disabled: stays open
        EXPECT_FALSE(d.isFinished());
        d.toggleHead(0); // A
        d.toggleHead(1); // B
        // The hint follows the count: a warning at one head, nothing at three, the landscape note
        // at four.
        EXPECT_EQ(d.hint(), "");
        EXPECT_TRUE(d.canGenerate());
        d.toggleHead(3);
        EXPECT_EQ(d.hint(), "Landscape layout will be used");
        EXPECT_FALSE(d.hintIsWarning());
        d.toggleHead(4);
        d.toggleHead(5);
        EXPECT_TRUE(d.full());
        d.toggleHead(6); // a seventh: refused
        EXPECT_EQ(d.ticks().count(true), 6);
        EXPECT_EQ(d.ticks()[6], false);
        d.toggleHead(3); // unticking still works
        d.toggleHead(4);
        d.toggleHead(5);
        EXPECT_EQ(d.selectionLine(), "Select 2 to 6 Account Heads  (3 selected)");
        passed = d.tickedHeadIds();
        d.accept();
    };
    probe().comprehensiveDialog();
    EXPECT_EQ(passed, QStringList({"C", "A", "B"}));
    EXPECT_EQ(previewed(), QStringList({"DuesComprehensive_N_20260615"}));
}

TEST_F(AdvancedReportsScreenTest, OneReportAtATimeAndAFailureShowsARedSnack)
{
    head("Feast");
    state->runReport("parent-summary-alpha");
    EXPECT_TRUE(state->busy());
    // No wait comes between the two calls, so this one meets a running report; it is dropped, not
    // queued, and only the first name appears below.
    state->runReport("parent-summary-seq"); // pressed again while the first runs
    waitUntilIdle();
    EXPECT_EQ(previewed(), QStringList({"ParentSummary_Alpha_20260615"}));

    // co_return makes the lambda a coroutine; without it the exception would leave the call itself
    // instead of arriving through the awaited task.
    waitForTask(state->produce([](ReportOutput) -> QCoro::Task<> { throw std::runtime_error("disk full"); co_return; }));
    ASSERT_FALSE(interaction.snacks.isEmpty());
    EXPECT_EQ(interaction.lastSnack(), "Error generating report: disk full");
    EXPECT_EQ(interaction.snacks.last().kind, Interaction::SnackKind::Error);
    // A failure must clear the flag too, or the screen would refuse later reports.
    EXPECT_FALSE(state->busy());
}

TEST_F(AdvancedReportsScreenTest, ClosingTheScreenWithAnOpenDialogRunsNothing)
{
    region("North", "N");
    member("N");
    answer = [](ReportChoiceDialog&) {}; // left open
    state->runReport("members-list");
    ASSERT_TRUE(waitUntil([this] { return state->dialog() != nullptr; }));
    // Destroys the state while its report is still waiting for the dialog.
    state.reset();
    // Gives queued events a turn, so that a report resumed too late would show up as a push or a
    // snack.
    QCoreApplication::processEvents();
    EXPECT_TRUE(previewed().isEmpty());
    EXPECT_TRUE(interaction.snacks.isEmpty());
}

TEST(AdvancedReportsHeadLabel, NamesTheParentOnlyWhenItDiffers)
{
    AccountHead h;
    h.headName = "Dues";
    EXPECT_EQ(AdvancedReportsScreenProbe::headLabel(h), "Dues");
    h.parentHead = "Dues";
    EXPECT_EQ(AdvancedReportsScreenProbe::headLabel(h), "Dues");
    h.parentHead = "Membership";
    EXPECT_EQ(AdvancedReportsScreenProbe::headLabel(h), "Dues  (Membership)");
}

} // namespace
