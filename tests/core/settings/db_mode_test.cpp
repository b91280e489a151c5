#include "case_printing.h"
#include "database/database.h"
#include "settings/database_stores.h"
#include "settings/db_mode.h"
#include "settings/preferences.h"
#include "test_context.h"

#include <gtest/gtest.h>

struct ModeCase {
    std::optional<QString> stored;
    DbMode expected;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << "stored " << CasePrinting::quoted(c.stored); }

class StoredMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(StoredMode, OnlyTheExactTextActualSelectsTheActualDatabase)
{
    MemoryPreferences prefs;
    if (GetParam().stored)
        prefs.setText("db_mode", *GetParam().stored);
    DbModeNotifier mode(prefs);
    EXPECT_FALSE(mode.mode().has_value()); // loading until read
    mode.load();
    EXPECT_EQ(mode.mode(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredMode,
                         ::testing::Values(ModeCase{std::nullopt, DbMode::Sample}, ModeCase{"actual", DbMode::Actual},
                                           ModeCase{"Actual", DbMode::Sample}, ModeCase{"sample", DbMode::Sample},
                                           ModeCase{" actual", DbMode::Sample}));

TEST(DatabaseStores, SampleWhileLoadingThenSwitchesAndNotifies)
{
    TestContext t;
    t.context().preferences().setText("db_mode", "actual");
    DatabaseStores& stores = t.context().databases();

    Database* first = &stores.current(); // the mode has not been read yet
    EXPECT_EQ(first, &stores.sample());

    QList<std::pair<Database*, Database*>> changes;
    QObject::connect(&stores, &DatabaseStores::currentChanged,
                     [&](Database* previous, Database* next) { changes.append(std::make_pair(previous, next)); });
    t.context().dbMode().load();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].first, &stores.sample());
    EXPECT_EQ(changes[0].second, &stores.actual());
    EXPECT_EQ(&stores.current(), &stores.actual());

    t.context().dbMode().setMode(DbMode::Sample);
    t.context().dbMode().setMode(DbMode::Actual);
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(&stores.actual(), changes[2].second); // each database is created once per run
    EXPECT_EQ(t.context().preferences().text("db_mode"), "actual");
}

TEST(DatabaseStores, SampleIsSeededBeforeItsFirstReadAndActualIsTheFile)
{
    TestContext t;
    DatabaseStores& stores = t.context().databases();
    EXPECT_EQ(stores.sample().runSync([](AppDatabase& d) { return d.transactions().count(); }), 122);

    stores.actual().runSync([](AppDatabase& d) { d.regions().insert(RegionsCompanion::insert("r1", "North", "N")); });
    EXPECT_EQ(stores.actual().path(), t.actualDatabasePath());
    AppDatabase reopened(t.actualDatabasePath());
    EXPECT_EQ(reopened.regions().count(), 1);
    EXPECT_EQ(stores.sample().runSync([](AppDatabase& d) { return d.regions().count(); }), 5);
}

