/*
 * Checks the menu state that leads to the four editing screens: opening an entry pushes a screen
 * on the recording navigator, and changes to the settings or the database mode reach the state's
 * own signals and properties through the attached services.
 */
#include "recording_navigator.h"
#include "screen_fixture.h"
#include "settings/global_settings_notifier.h"
#include "ui/settings/data_management_screen_state.h"

class DataMenu : public ScreenTest {
protected:
    DataMenu() { state.attach(services); }
    DataManagementScreenState state;
};

TEST_F(DataMenu, FourButtonsOpenTheFourScreensAndBackCloses)
{
    QStringList texts;
    for (const QVariant& entry : state.entries())
        texts << entry.toMap()["text"].toString();
    EXPECT_EQ(texts, QStringList({"Edit Region", "Edit Account Heads", "View / Delete Income & Expense",
                                  "Edit Donor Records"}));
    // Runs one past each end: -1 and 4 open nothing, so the four pushes come from 0 to 3, in the
    // order of the entries.
    for (int i = -1; i <= 4; ++i)
        state.openEntry(i);
    EXPECT_EQ(navigator.pushed(), QStringList({"ManageRegionsScreen", "ManageAccountHeadsScreen", "ViewTransactionsScreen",
                                             "ManageDonorsScreen"}));
    state.back();
    EXPECT_EQ(navigator.pops(), 1);
}

TEST_F(DataMenu, OrganisationNameFollowsTheSettings)
{
    EXPECT_EQ(state.orgName(), "My Organization");
    int changes = 0;
    QObject::connect(&state, &DataManagementScreenState::settingsChanged, [&] { ++changes; });
    GlobalSettingsNotifier& settings = ctx.context().settings();
    settings.save(settings.current().copyWith(QStringLiteral("St. Mary's Parish")));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(state.orgName(), "St. Mary's Parish");
}

// The database the four screens edit, as the banner shows it, following a switch.
TEST_F(DataMenu, ShowsTheDatabaseInUse)
{
    EXPECT_TRUE(state.property("actualMode").toBool());
    int changes = 0;
    QObject::connect(&state, &DataManagementScreenState::modeChanged, [&] { ++changes; });
    ctx.context().dbMode().setMode(DbMode::Sample);
    // Allows more than one signal for a switch; what counts is the value read afterwards.
    EXPECT_GE(changes, 1);
    EXPECT_FALSE(state.property("actualMode").toBool());
}
