#include "case_printing.h"
#include "settings/global_settings.h"
#include "settings/global_settings_notifier.h"
#include "settings/preferences.h"
#include "test_context.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QLocale>
#include <vector>

namespace {

GlobalSettings withPeriod(QDate start, QDate end)
{
    GlobalSettings s;
    s.periodStart = start.startOfDay();
    s.periodEnd = end.startOfDay();
    return s;
}

} // namespace

TEST(DefaultPeriod, FollowsTheFinancialYearOfToday)
{
    const auto feb = GlobalSettings::defaultSettings(QDate(2026, 2, 15));
    EXPECT_EQ(feb.periodStart, QDate(2025, 4, 1).startOfDay());
    EXPECT_EQ(feb.periodEnd, QDate(2026, 3, 31).startOfDay());
    const auto apr = GlobalSettings::defaultSettings(QDate(2026, 4, 1));
    EXPECT_EQ(apr.periodStart, QDate(2026, 4, 1).startOfDay());
    EXPECT_EQ(apr.periodEnd, QDate(2027, 3, 31).startOfDay());
    EXPECT_EQ(apr.orgName, "My Organization");
    EXPECT_EQ(apr.dateFormat, "dd/MM/yyyy");
    EXPECT_EQ(apr.currencySymbol, "₹");
    EXPECT_EQ(apr.thousandsSep, "indian");
}

struct PeriodCase {
    const char* text;
    bool within;
};
void PrintTo(const PeriodCase& c, std::ostream* os) { *os << CasePrinting::quoted(c.text); }

class WithinPeriod : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(WithinPeriod, BothEndsBelongToThePeriod)
{
    const auto s = withPeriod(QDate(2025, 4, 1), QDate(2026, 3, 31));
    EXPECT_EQ(s.isWithinPeriod(QString::fromUtf8(GetParam().text)), GetParam().within) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Dates, WithinPeriod,
                         ::testing::Values(PeriodCase{"2026-03-31", true}, PeriodCase{"2025-04-01", true},
                                           PeriodCase{"2026-04-01", false}, PeriodCase{"2025-03-31", false},
                                           PeriodCase{"31/03/2026", true}, PeriodCase{"2025-10-10T12:00:00", true}));

struct AmountCase {
    double number;
    const char* grouping;
    const char* symbol;
    const char* amount;
    const char* currency;
};
void PrintTo(const AmountCase& c, std::ostream* os)
{
    *os << c.number << ' ' << c.grouping << ' ' << CasePrinting::quoted(c.symbol);
}

class Amounts : public ::testing::TestWithParam<AmountCase> {};

TEST_P(Amounts, GroupAndPlaceTheSymbol)
{
    const AmountCase& c = GetParam();
    GlobalSettings s;
    s.thousandsSep = QString::fromUtf8(c.grouping);
    s.currencySymbol = QString::fromUtf8(c.symbol);
    EXPECT_EQ(s.formatAmount(c.number), QString::fromUtf8(c.amount));
    EXPECT_EQ(s.formatCurrency(c.number), QString::fromUtf8(c.currency));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Amounts,
    ::testing::Values(AmountCase{1234567.5, "indian", "₹", "12,34,567.50", "₹12,34,567.50"},
                      AmountCase{1234567.5, "international", "$", "1,234,567.50", "$1,234,567.50"},
                      AmountCase{-50, "international", "$", "-50.00", "-$50.00"},
                      AmountCase{100000000, "indian", "₹", "10,00,00,000.00", "₹10,00,00,000.00"},
                      AmountCase{999.999, "indian", "₹", "1,000.00", "₹1,000.00"},
                      AmountCase{0, "other", "kr", "0.00", "kr0.00"},
                      AmountCase{-1234.5, "indian", "₹", "-1,234.50", "-₹1,234.50"}));

// Amounts are written without QLocale where it can be done exactly: the
// result must be QLocale's to the character, halves, groups and signs included.
TEST(Amounts, WriteWhatQLocaleWrites)
{
    std::vector<double> numbers{0.0, -0.0, 0.001, -0.004, 0.005, -0.005, 0.015, 0.125, 0.375, 0.625, 0.875, -0.125,
                                1.005, 2.675, 1.125, 999.995, 999.994, 1000, 99999.99, 100000, 123456.875, 1234567.891,
                                -9876543.125, 12345678901.23, 99999999999999.99, 999999999999999.9, 1e15, 2.5e16,
                                -7.3e18, 1e-300};
    for (int cents = -300000; cents <= 300000; cents += 7)
        numbers.push_back(cents / 100.0);
    for (int eighths = -4000; eighths <= 4000; ++eighths)
        numbers.push_back(eighths / 8.0);
    quint64 x = 88172645463325252ull; // a fixed xorshift sequence over many magnitudes
    for (int i = 0; i < 200000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        numbers.push_back(double(x % 1000000000000ull) / std::pow(10.0, double(x % 9)));
    }
    const QLocale english(QLocale::English, QLocale::UnitedStates), indian(QLocale::English, QLocale::India);
    GlobalSettings s;
    for (double n : numbers) {
        s.thousandsSep = QStringLiteral("indian");
        ASSERT_EQ(s.formatAmount(n), indian.toString(n, 'f', 2)) << n;
        s.thousandsSep = QStringLiteral("international");
        ASSERT_EQ(s.formatAmount(n), english.toString(n, 'f', 2)) << n;
    }
}

TEST(Dates, FormatWithThePatternOrGiveTheInputBack)
{
    GlobalSettings s;
    s.dateFormat = "dd-MMM-yyyy";
    EXPECT_EQ(s.formatDate("2026-01-05"), "05-Jan-2026");
    EXPECT_EQ(s.formatDate("n/a"), "n/a");
    EXPECT_EQ(s.formatDate("2026-01-05T10:30:00"), "05-Jan-2026");
    s.dateFormat = "MM/dd/yyyy";
    EXPECT_EQ(s.formatDateTime(QDate(2026, 12, 1).startOfDay()), "12/01/2026");
}

TEST(Dates, MonthsFollowThePatternWithoutItsDay)
{
    const QList<std::pair<QString, QString>> cases{{"dd/MM/yyyy", "04/2026"}, {"MM/dd/yyyy", "04/2026"},
                                                   {"dd-MMM-yyyy", "Apr-2026"}, {"yyyy-MM-dd", "2026-04"},
                                                   {"dd", "04/2026"}};
    for (const auto& [pattern, month] : cases) {
        GlobalSettings s;
        s.dateFormat = pattern;
        EXPECT_EQ(s.formatMonth(QDate(2026, 4, 17)), month) << pattern.toStdString();
    }
}

TEST(SettingsStore, LoadsDefaultsForMissingOrUnparsableValues)
{
    TestContext t(QDate(2026, 2, 15));
    Preferences& prefs = t.context().preferences();
    prefs.setText("org_name", "St. Mary's");
    prefs.setText("period_start", "not a date");
    prefs.setText("period_end", "2026-09-30T00:00:00.000");
    const GlobalSettings s = t.context().settings().current();
    EXPECT_EQ(s.orgName, "St. Mary's");
    EXPECT_EQ(s.currencySymbol, "₹");
    EXPECT_EQ(s.periodStart, QDate(2025, 4, 1).startOfDay());
    EXPECT_EQ(s.periodEnd, QDate(2026, 9, 30).startOfDay());
}

TEST(SettingsStore, ChangingThePeriodRewritesAllSixKeys)
{
    TestContext t(QDate(2026, 6, 1));
    int changes = 0;
    QObject::connect(&t.context().settings(), &GlobalSettingsNotifier::changed, [&] { ++changes; });
    t.context().settings().updatePeriod(QDate(2024, 1, 1).startOfDay(), QDate(2024, 12, 31).startOfDay());
    EXPECT_EQ(changes, 1);

    // A fresh store over the same file sees every key written.
    SettingsPreferences reread(t.preferencesPath());
    EXPECT_EQ(reread.text("org_name"), "My Organization");
    EXPECT_EQ(reread.text("date_format"), "dd/MM/yyyy");
    EXPECT_EQ(reread.text("currency_symbol"), "₹");
    EXPECT_EQ(reread.text("thousands_sep"), "indian");
    EXPECT_EQ(reread.text("period_start"), "2024-01-01T00:00:00.000");
    EXPECT_EQ(reread.text("period_end"), "2024-12-31T00:00:00.000");
}
