/*
 * Holds the list models to the signals they send, since a view repaints and keeps its place by
 * those alone. Most tests load a model, attach a ModelTester and a ModelLog, make one change, and
 * compare the logged lines with the smallest set of inserts, removes, moves or changes, or with a
 * single reset. The attaching comes after the first load so that the log holds only the change
 * under test. The tests at the end repeat this through real screens, where a save, an edit and a
 * delete must each touch one row.
 */
#include "home_fixture.h"
#include "screen_fixture.h"
#include "ui/models/donor_list_model.h"
#include "ui/models/donor_search_model.h"
#include "ui/models/head_list_model.h"
#include "ui/models/head_matches_model.h"
#include "ui/models/home_rows_model.h"
#include "ui/models/month_chart_model.h"
#include "ui/models/region_list_model.h"
#include "ui/models/voucher_list_model.h"
#include "ui/vouchers/view_transactions_screen_state.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

// The structural signals of a model as short lines ("insert 0-0",
// "remove 2-3", "move 4>1", "change 1-1", "reset").
class ModelLog {
public:
    // The lambdas hold this and have no context object, so the connections last as long as the
    // model: the log must outlive the model's last change, and a copy of it would receive nothing.
    explicit ModelLog(QAbstractItemModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int a, int b) { lines << QStringLiteral("insert %1-%2").arg(a).arg(b); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int a, int b) { lines << QStringLiteral("remove %1-%2").arg(a).arg(b); });
        // The target is Qt's destination row: the row before which the moved one is put, counted
        // before the move. Lifting row 2 to the top reads "move 2>0"; pushing row 1 down by one
        // place would read "move 1>3".
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, [this](const QModelIndex&, int a, int, const QModelIndex&, int to) {
            lines << QStringLiteral("move %1>%2").arg(a).arg(to);
        });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
                             // An empty role list means that anything in the row may have changed,
                             // as after an edit.
                             if (roles.isEmpty()) // positional roles are followed separately
                                 lines << QStringLiteral("change %1-%2").arg(a.row()).arg(b.row());
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { lines << QStringLiteral("reset"); });
    }
    QStringList lines;
};

// Fails the test for every complaint of Qt's model tester.
class ModelTester {
public:
    // In Warning mode the tester only logs its complaints and lets the program run on, so the
    // message handler below can turn them into test failures.
    explicit ModelTester(QAbstractItemModel* model) : m_tester(model, QAbstractItemModelTester::FailureReportingMode::Warning)
    {
        s_failures = 0;
        // Qt takes a plain function here, so the lambda can capture nothing. While it is
        // installed, other Qt messages are swallowed, debug output included.
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg && text.contains(QLatin1String("FAIL!"))) {
                ++s_failures;
                ADD_FAILURE() << text.toStdString();
            }
        });
    }
    // Several testers may live in one scope. Each puts back the handler it found, and as they are
    // destroyed in reverse order, the one from before the first tester comes back last.
    ~ModelTester() { qInstallMessageHandler(m_previous); }

private:
    static inline int s_failures = 0;
    QtMessageHandler m_previous;
    QAbstractItemModelTester m_tester;
};

// The id serves as voucher number too, so a test can tell a row by either. Head and date keep
// their defaults.
Transaction voucher(const QString& id, const OptText& description = {})
{
    Transaction tx;
    tx.id = id;
    tx.voucherNo = id;
    tx.description = description;
    return tx;
}

QList<Transaction> vouchers(const QString& ids)
{
    QList<Transaction> list;
    for (const QChar id : ids)
        list << voucher(id);
    return list;
}

// Rows of a head without a name, so that a row's details are just its description.
HomeRows homeRows(const QList<Transaction>& list) { return HomeRows::of(list, {AccountHead{}}); }
HomeRows homeRows(const QString& ids) { return homeRows(vouchers(ids)); }

struct RowChangeCase {
    const char* name;
    QString before;          // one voucher per letter, in list order
    QString after;
    QStringList signalsSent; // without the positional "alternate" refresh
};

void PrintTo(const RowChangeCase& c, std::ostream* os)
{
    *os << c.name << " (" << c.before.toStdString() << " → " << c.after.toStdString() << ")";
}

// The list before and after a change is written as letters, so that the expected row numbers can
// be counted off by eye.
class HomeRowChanges : public ::testing::TestWithParam<RowChangeCase> {};

TEST_P(HomeRowChanges, ChangeOnlyTheRowsThatChanged)
{
    HomeRowsModel model;
    // Loaded before the tester and the log are attached, so this reset is not in the lines.
    model.reset(homeRows(GetParam().before));
    ModelTester tester(&model);
    ModelLog log(model);
    model.replace(homeRows(GetParam().after));
    EXPECT_EQ(log.lines, GetParam().signalsSent);
    QStringList shown;
    for (size_t i = 0; i < model.rows().size(); ++i)
        shown << model.rows().id(i);
    // The signals could be right while the rows are wrong, so the final order is checked as well.
    EXPECT_EQ(shown.join(QString()), GetParam().after);
}

// Removals run from the bottom up, so the numbers of the rows above stay valid, and inserts run
// from the top down, so each number is the final place. For abcdef to xbcyf: removing 3-4 takes d
// and e, removing 0-0 takes a and leaves bcf, inserting at 0 gives xbcf and at 3 gives xbcyf.
// Going from or to an empty list is a reset, even for one row.
INSTANTIATE_TEST_SUITE_P(
    Cases, HomeRowChanges,
    ::testing::Values(RowChangeCase{"savedOnTop", "abcd", "xabcd", {"insert 0-0"}},
                      RowChangeCase{"savedInside", "abcd", "abxcd", {"insert 2-2"}},
                      RowChangeCase{"deleted", "abcd", "abd", {"remove 2-2"}},
                      RowChangeCase{"lastDeleted", "abcd", "abc", {"remove 3-3"}},
                      RowChangeCase{"severalDeletedAndAdded", "abcdef", "xbcyf", {"remove 3-4", "remove 0-0", "insert 0-0", "insert 3-3"}},
                      RowChangeCase{"editMovedItToTheTop", "abcd", "cabd", {"move 2>0"}},
                      RowChangeCase{"nothingChanged", "abcd", "abcd", {}},
                      RowChangeCase{"firstSave", "", "a", {"reset"}},
                      RowChangeCase{"allDeleted", "ab", "", {"reset"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A filter's choice of the same vouchers changes by runs removed and
// inserted; a filter that keeps every row sends nothing, and one that
// changes more than a reset costs resets.
TEST(VoucherListModel, AnotherFilterRemovesAndInsertsRunsOfRows)
{
    // Each voucher is named after its place in the loaded list, so the numbers read back from the
    // model are the loaded rows themselves.
    QList<Transaction> list;
    for (int i = 0; i < 300; ++i)
        list << voucher(QString::number(i));
    // Both ends are included: range(0, 9) gives ten rows, and range(0, 299, 2) the 150 even ones.
    const auto range = [](qsizetype from, qsizetype to, qsizetype step = 1) {
        QList<qsizetype> rows;
        for (qsizetype r = from; r <= to; r += step)
            rows << r;
        return rows;
    };
    struct Case {
        const char* name;
        QList<qsizetype> before, after;
        QStringList signalsSent;
    };
    // Before and after are loaded rows, while the signals count shown rows. Narrowing 0 to 9 down
    // to 1, 3, 4 removes 5-9, then 2, then 0, from the bottom up; widening inserts the same runs
    // from the top down. The even and the odd rows have nothing in common, so that change ends in
    // a reset.
    const Case cases[] = {
        {"narrowed", range(0, 9), {1, 3, 4}, {"remove 5-9", "remove 2-2", "remove 0-0"}},
        {"widened", {1, 3, 4}, range(0, 9), {"insert 0-0", "insert 2-2", "insert 5-9"}},
        {"shifted", {0, 1, 2}, {1, 2, 3}, {"remove 0-0", "insert 2-2"}},
        {"every row kept", range(0, 299), range(0, 299), {}},
        {"more runs than a reset costs", range(0, 299, 2), range(1, 299, 2), {"reset"}},
        {"none before", {}, {4, 5}, {"reset"}},
        {"none after", {4, 5}, {}, {"reset"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VoucherListModel model;
        model.replace(homeRows(list), c.before);
        ModelTester tester(&model);
        ModelLog log(model);
        model.show(c.after);
        EXPECT_EQ(log.lines, c.signalsSent);
        QList<qsizetype> shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row).data(VoucherListModel::VoucherNoRole).toString().toLongLong();
        EXPECT_EQ(shown, c.after);
    }
}

// Two kinds of change in one model. An edit names its row without roles and appears in the log. A
// shift of places changes only the shading, is sent with its role, and so has to be followed by a
// spy of its own.
TEST(HomeRowsModel, AnEditedRowChangesInPlaceAndShadingFollowsThePlaces)
{
    HomeRowsModel model;
    model.reset(homeRows("abc"));
    ModelTester tester(&model);
    ModelLog log(model);
    QSignalSpy shading(&model, &QAbstractItemModel::dataChanged);
    QList<Transaction> edited = vouchers("abc");
    edited[1].description = "Feast";
    model.replace(homeRows(edited));
    EXPECT_EQ(log.lines, QStringList{"change 1-1"});
    // The head has no name, so nothing stands before the separator.
    EXPECT_EQ(model.data(model.index(1), HomeRowsModel::DetailsRole).toString(), " | Feast");

    shading.clear();
    model.replace(homeRows("xabc")); // a save on top: every row below changes its shade
    ASSERT_FALSE(shading.isEmpty());
    // The arguments are the first index, the last index and the roles. One signal covers all four
    // rows, from 0 to 3, instead of one for each row.
    const QList<QVariant> last = shading.last();
    EXPECT_EQ(last[0].value<QModelIndex>().row(), 0);
    EXPECT_EQ(last[1].value<QModelIndex>().row(), 3);
    EXPECT_EQ(last[2].value<QList<int>>(), QList<int>{HomeRowsModel::AlternateRole});
    // Voucher a stood at place 0 and is now at place 1; the shade belongs to the place and not to
    // the voucher.
    EXPECT_EQ(model.data(model.index(1), HomeRowsModel::AlternateRole).toBool(), false);
}

TEST(HomeRowsModel, ManyChangesAtOnceAreOneReset)
{
    HomeRowsModel model;
    QList<Transaction> many, others;
    // Keeps the 250 odd numbers and drops the 250 even ones, with two new vouchers before each one
    // kept: 1000, 1002, 1, then 1004, 1006, 3. That would take 250 removals and 250 inserts, far
    // more work for a view than one reset. The new ids start at 1000, so none meets an old one.
    for (int i = 0; i < 500; ++i) {
        many << voucher(QString::number(i));
        others << voucher(QString::number(i * 2 + 1000)); // unrelated, interleaved with nothing
        if (i % 2)
            others << voucher(QString::number(i));
    }
    model.reset(homeRows(many));
    ModelTester tester(&model);
    ModelLog log(model);
    model.replace(homeRows(others));
    EXPECT_EQ(log.lines, QStringList{"reset"});
    EXPECT_EQ(model.rowCount(), others.size());
}

// One voucher per "id@yyyy-MM-dd" entry, in list order.
HomeRows datedRows(const QStringList& entries)
{
    QList<Transaction> list;
    for (const QString& entry : entries) {
        Transaction tx = voucher(entry.section(u'@', 0, 0));
        // Takes what follows the first @, so an entry may carry a time after its date.
        tx.transactionDate = entry.section(u'@', 1);
        list << tx;
    }
    return homeRows(list);
}

// Reads through loadedRow, because under a month filter a shown place and a loaded row differ:
// with b hidden, place 1 is loaded row 2.
QString shownIds(const HomeRowsModel& model)
{
    QString ids;
    for (int i = 0; i < model.rowCount(); ++i)
        ids += model.rows().id(model.loadedRow(i));
    return ids;
}

TEST(HomeRowsModel, AMonthShowsOnlyItsVouchersAndAReloadChangesOnlyThoseRows)
{
    HomeRowsModel model;
    model.reset(datedRows({"a@2026-05-20", "b@2026-04-30", "c@2026-05-01T09:00:00", "d@2025-05-03"}));
    ModelTester tester(&model);
    QSignalSpy counts(&model, &HomeRowsModel::countChanged);
    // A day inside the month will do; the model keeps the first of the month, as the next check
    // shows. Voucher c has a time after its date and still counts for May.
    model.showMonth(QDate(2026, 5, 17));
    EXPECT_EQ(model.month(), QDate(2026, 5, 1));
    EXPECT_EQ(shownIds(model), "ac"); // the same month of another year stays out
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(counts.count(), 1);

    ModelLog log(model);
    // A save in May on top, an edit in April: only the May row is news to the list.
    QList<Transaction> edited;
    // The new list differs from the loaded one in two ways: x is new, and b has a description. As
    // b is from April and hidden, its edit must send nothing.
    for (const QString& entry : {"x@2026-05-31", "a@2026-05-20", "b@2026-04-30", "c@2026-05-01T09:00:00", "d@2025-05-03"}) {
        Transaction tx = voucher(QString(entry).section(u'@', 0, 0), entry[0] == u'b' ? OptText("Feast") : OptText());
        tx.transactionDate = QString(entry).section(u'@', 1);
        edited << tx;
    }
    model.replace(homeRows(edited));
    EXPECT_EQ(log.lines, QStringList{"insert 0-0"});
    EXPECT_EQ(shownIds(model), "xac");
    EXPECT_EQ(model.data(model.index(0), HomeRowsModel::DateVoucherRole).toString(), "2026-05-31  |  x");

    // An invalid date takes the filter away, and the vouchers that were hidden are back in their
    // old order.
    model.showMonth({});
    EXPECT_EQ(shownIds(model), "xabcd");
    EXPECT_EQ(model.count(), 5);
}

// Follows one chart from two booked months to a single empty one. Bar levels are lengths and
// balance levels are heights above the foot, both as shares of the whole scale.
TEST(MonthChartModel, BarsStandOnTheZeroLineOfAScaleThatHoldsTheLowestBalance)
{
    MonthChartModel model;
    ModelTester tester(&model);
    ModelLog log(model);
    // Each month is given as date, income, expense and balance. The scale runs from -300 to 500,
    // 800 in all, so zero stands at 300 / 800 = 0.375. The first balance of 200 lies 500 above the
    // foot, which gives 0.625, and the second lies on the foot itself.
    model.setMonths({{QDate(2026, 4, 1), 300, 100, 200}, {QDate(2026, 5, 1), 0, 500, -300}});
    // From -300 (the lowest balance) to 500 (the highest figure).
    EXPECT_DOUBLE_EQ(model.zeroLevel(), 300.0 / 800);
    EXPECT_DOUBLE_EQ(model.data(model.index(0), MonthChartModel::IncomeLevelRole).toDouble(), 300.0 / 800);
    EXPECT_DOUBLE_EQ(model.data(model.index(1), MonthChartModel::ExpenseLevelRole).toDouble(), 500.0 / 800);
    EXPECT_EQ(model.balanceLevels(), (QList<qreal>{500.0 / 800, 0}));
    EXPECT_EQ(model.topText(), "₹500.00");
    EXPECT_EQ(model.data(model.index(1), MonthChartModel::MonthTextRole).toString(), "05/2026");
    EXPECT_EQ(model.data(model.index(1), MonthChartModel::SummaryRole).toString(),
              "Income ₹0.00, expense ₹500.00, balance -₹300.00");

    // The same months again, one figure changed: in place (below). Other months: anew.
    model.setMonths({{QDate(2026, 4, 1), 300, 100, 200}, {QDate(2026, 5, 1), 0, 100, 100}});
    model.setMonths({{QDate(2026, 6, 1), 0, 0, 0}});
    EXPECT_EQ(log.lines, (QStringList{"reset", "reset"}));
    EXPECT_DOUBLE_EQ(model.zeroLevel(), 0); // nothing booked: the foot stays at zero, no balance line
    EXPECT_TRUE(model.balanceLevels().isEmpty());
    // With nothing booked the scale has no height, and the level must come out as 0, not as the
    // result of a division by zero.
    EXPECT_DOUBLE_EQ(model.data(model.index(0), MonthChartModel::IncomeLevelRole).toDouble(), 0);

    model.setSelected(QDate(2026, 6, 1));
    EXPECT_TRUE(model.data(model.index(0), MonthChartModel::SelectedRole).toBool());
}

// A view that re-reads only what dataChanged names shows what the model
// holds after each save, and a save early in a century of months is not
// told to the months before it.
TEST(MonthChartModel, ASaveTellsTheMonthsItChangedAndNoOthers)
{
    // Builds 1200 months from January 2000 with a running balance. A month that is not booked
    // yields zeros from the map and carries the balance on, so a change in one month reaches the
    // balance of those after it.
    const auto century = [](const QMap<int, std::pair<double, double>>& booked) {
        QList<MonthTotal> months;
        double balance = 0;
        for (int i = 0; i < 1200; ++i) {
            const auto [income, expense] = booked.value(i);
            balance += income - expense;
            months << MonthTotal{QDate(2000, 1, 1).addMonths(i), income, expense, balance};
        }
        return months;
    };
    // The balance goes 5000, 1000, 1050 and 1030, and stays there to the end. The top of the scale
    // is 5000, from month 10.
    const QMap<int, std::pair<double, double>> start = {{10, {5000, 0}}, {20, {0, 4000}}, {300, {100, 50}}, {301, {0, 20}}};
    struct Save {
        const char* what;
        int month;
        std::pair<double, double> figures; // the month's income and expense after it
        int firstTold; // no month before it is told
    };
    // What moves decides where the signals start. 20 more expense in month 300 leaves the top at
    // 5000, so only balances from 300 on change. An income of 9000 raises the top, and with it
    // every level, so the first month is told too. A booking in month 500 carries the balance line
    // past 301, so 302 is the first to change. Emptying month 301 alters nothing before it.
    const Save saves[] = {
        {"an expense within the scale", 300, {100, 70}, 300},
        {"an income that raises the top", 10, {9000, 0}, 0},
        {"an income after the last month booked", 500, {10, 0}, 302}, // the dots between show
        {"the last month booked emptied", 301, {0, 0}, 301},
    };
    // Must hold each role that the model names in a signal: the position in this list is the
    // column of the copy below, and a role not listed would give -1.
    const QList<int> roles = {MonthChartModel::MonthTextRole,    MonthChartModel::IncomeLevelRole,
                              MonthChartModel::ExpenseLevelRole, MonthChartModel::BalanceLevelRole,
                              MonthChartModel::BalanceShownRole, MonthChartModel::IncomeTextRole,
                              MonthChartModel::ExpenseTextRole,  MonthChartModel::BalanceTextRole,
                              MonthChartModel::SummaryRole,      MonthChartModel::SelectedRole};
    for (const Save& save : saves) {
        SCOPED_TRACE(save.what);
        MonthChartModel model;
        model.setMonths(century(start));
        // Stands for a view: a full copy of the cells, updated afterwards only where a signal says
        // so.
        QList<QList<QVariant>> view;
        for (int row = 0; row < model.rowCount(); ++row) {
            view << QList<QVariant>();
            for (int role : roles)
                view.last() << model.index(row).data(role);
        }
        // Starts one past the last row, so a save that told nothing would fail the comparison too.
        int firstTold = model.rowCount();
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& changed) {
                             // An empty role list would mean all roles, but the loop below would
                             // then copy nothing.
                             ASSERT_FALSE(changed.isEmpty());
                             firstTold = std::min(firstTold, from.row());
                             for (int row = from.row(); row <= to.row(); ++row)
                                 for (int role : changed)
                                     view[row][roles.indexOf(role)] = model.index(row).data(role);
                         });
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QMap<int, std::pair<double, double>> after = start;
        after[save.month] = save.figures;
        model.setMonths(century(after));
        EXPECT_EQ(reset.count(), 0);
        EXPECT_EQ(firstTold, save.firstTold);
        // A cell that changed without being told is still old in the copy and differs here. This
        // covers the 1200 rows with ten roles each and stops at the first mismatch.
        for (int row = 0; row < model.rowCount(); ++row)
            for (qsizetype r = 0; r < roles.size(); ++r)
                ASSERT_EQ(view[row][r], model.index(row).data(roles[r])) << "month " << row << ", role " << roles[r];
    }
}

// Each record list model under Qt's model tester through loads, filters, edits and deletes.
TEST(RecordListModels, PassTheModelTesterThroughLoadsFiltersEditsAndDeletes)
{
    RegionListModel regions;
    ModelTester regionsTester(&regions);
    QList<Region> rs;
    for (const char* code : {"A", "B", "C", "D"})
        rs << Region{QString("id-") + code, QString("Region ") + code, code};
    regions.replaceAll(rs);
    ModelLog log(regions);
    regions.show({0, 2});
    rs[2].regionName = "Renamed";
    regions.replaceAll(rs);
    rs.removeAt(1);
    regions.replaceAll(rs);
    // The first two lines come from the filter that leaves A and C. The next three come from the
    // reload that shows all four again: B goes in at 1, the renamed C is now at 2, and D goes in
    // at 3. The last is the removal of B, after which C is at 1.
    EXPECT_EQ(log.lines, QStringList({"remove 3-3", "remove 1-1", "insert 1-1", "change 2-2", "insert 3-3", "remove 1-1"}));
    EXPECT_EQ(regions.data(regions.index(1), RegionListModel::NameRole).toString(), "Renamed");

    HeadListModel heads;
    ModelTester headsTester(&heads);
    QList<AccountHead> hs;
    for (const char* name : {"Rent", "Dues", "Feast", "Power"}) {
        AccountHead h;
        h.id = name;
        h.headName = name;
        h.category = QString(name) == "Rent" || QString(name) == "Power" ? "Expense" : "Income";
        hs << h;
    }
    // The numbers are places in the list passed in, not rows of the model. The model puts income
    // before expense, so Dues comes first although Rent leads the list.
    heads.replaceMatching(hs, {0, 1, 2, 3});
    EXPECT_EQ(heads.data(heads.index(0), HeadListModel::NameRole).toString(), "Dues");
    heads.showMatching({0, 2});
    EXPECT_EQ(heads.data(heads.index(0), HeadListModel::SectionRole).toString(), "INCOME");
    EXPECT_EQ(heads.data(heads.index(1), HeadListModel::SectionRole).toString(), "EXPENSE");
    // Feast changes its section, which leaves Dues as the only income, so row 1 must already
    // belong to the expenses.
    hs[2].category = "Expense";
    heads.replaceMatching(hs, {0, 1, 2, 3});
    EXPECT_EQ(heads.data(heads.index(0), HeadListModel::SectionRole).toString(), "INCOME");
    EXPECT_EQ(heads.data(heads.index(1), HeadListModel::SectionRole).toString(), "EXPENSE");

    DonorListModel donors;
    ModelTester donorsTester(&donors);
    QList<Donor> ds;
    for (int code : {1, 2, 3}) {
        Donor d;
        d.id = QString::number(code);
        d.donorCode = code;
        d.donorName = QString("Donor %1").arg(code);
        ds << d;
    }
    donors.replaceAll(ds);
    // Emptied while a filter is on and then filled again. No values are compared here; the tester
    // watches the signals and row counts.
    donors.show({2});
    donors.replaceAll({});
    donors.replaceAll(ds);

    VoucherListModel vouchers;
    ModelTester vouchersTester(&vouchers);
    // The local model hides the function of the same name, so the call needs the leading colons.
    QList<Transaction> vs = ::vouchers("abc");
    vouchers.replace(homeRows(vs), {0, 1, 2});
    vouchers.show({2});
    // Swaps the first and last voucher while only one row is shown, so the reload has to bring
    // back rows and change their order at once.
    std::swap(vs[0], vs[2]);
    vouchers.replace(homeRows(vs), {0, 1, 2});
    EXPECT_EQ(vouchers.data(vouchers.index(0), VoucherListModel::VoucherNoRole).toString(), "c");

    DonorSearchModel search;
    ModelTester searchTester(&search);
    search.setDonors(ds);
    search.setSearchText("2");
    EXPECT_EQ(search.rowCount(), 1);
    search.setSearchText("");

    HeadMatchesModel matches;
    ModelTester matchesTester(&matches);
    QList<AccountHead> named;
    // "rent" is found in Rent and also inside Current Account, in spite of the capital letter, but
    // not in Salary. That makes two matches.
    for (const char* name : {"Rent", "Current Account", "Salary"}) {
        AccountHead h;
        h.id = QString::fromLatin1(name);
        h.headName = h.id;
        named << h;
    }
    matches.setHeads(named);
    matches.setQuery("rent");
    EXPECT_EQ(matches.rowCount(), 2);
    matches.setQuery("none such");
    matches.setHeads({});
}

// The screens: a save, an edit and a delete change one row; another period replaces the list.
TEST_F(HomeTest, SaveInsertsOneRowAndAnotherPeriodReplacesTheList)
{
    const QString head = addHead("Donation", "Income");
    addVoucher(head, 100, "2026-05-01", "R-0");
    fillValidForm(head);
    ModelTester tester(state->rows());
    ModelLog log(*state->rows());
    probe().save();
    EXPECT_EQ(log.lines, QStringList{"insert 0-0"});

    log.lines.clear();
    // The answer becomes the new start of the period. R-1, dated 2026-06-15, is still inside.
    interaction.dateAnswers << QDate(2026, 5, 2);
    probe().pickPeriod(true);
    // A new period replaces the list by a reset even though R-1 was in it before.
    EXPECT_EQ(log.lines, QStringList{"reset"});
    EXPECT_EQ(state->rows()->rowCount(), 1); // the voucher of 1 May is before the new start
}

class VoucherRows : public ScreenTest {};

TEST_F(VoucherRows, EditAndDeleteChangeOneRow)
{
    const QString head = addHead("Donation", "Income");
    // The second character of the number is used as the day, so V3 is the newest and the list
    // reads V3, V2, V1.
    for (const char* no : {"V1", "V2", "V3"})
        addVoucher(no, QString("2026-06-0%1").arg(no[1]), head, 10);
    ViewTransactionsScreenState state;
    state.attach(services);
    // Awaited before the log is attached, so the lines hold only the edit and the delete.
    waitForTask(state.loadAsync());
    ModelTester tester(state.vouchersModel());
    ModelLog log(*state.vouchersModel());

    state.openForm(1); // V2
    state.form()->fields()->insert("description", "Feast");
    waitForTask(state.saveAsync());
    EXPECT_EQ(log.lines, QStringList{"change 1-1"});

    log.lines.clear();
    dialogs.confirmAnswers << true;
    // Place 0 is turned into a loaded row first, and the voucher is taken from there: V3, the top
    // one. The queued yes answers the question that comes before the delete.
    waitForTask(state.deleteAsync(state.vouchers().rows().transaction(*state.vouchers().shownAt(0))));
    EXPECT_EQ(log.lines, QStringList{"remove 0-0"});
    EXPECT_EQ(column(state.vouchersModel(), "voucherNo"), QStringList({"V2", "V1"}));
}

} // namespace
