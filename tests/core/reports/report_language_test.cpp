// Reports printed in Malayalam: their own words translated, everything from
// the books as it is, and English reports untouched by either translation.
#include "capturing_report_sink.h"
#include "database/database.h"
#include "pdf_text.h"
#include "reports/report_registry.h"
#include "reports/report_texts.h"
#include "sample_data/sample_data.h"
#include "seams/clock.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QCoroTask>
#include <QRegularExpression>
#include <QTranslator>
#include <QtConcurrent>

namespace {

TEST(ReportTexts, LookUpTheReportsOwnTranslation)
{
    const ReportTexts english, malayalam(ReportLanguage::Malayalam);
    EXPECT_EQ(english(QT_TRANSLATE_NOOP("Report", "Account Head")), "Account Head");
    EXPECT_EQ(malayalam(QT_TRANSLATE_NOOP("Report", "Account Head")), "അക്കൗണ്ട് ഹെഡ്");
    EXPECT_EQ(malayalam(QT_TRANSLATE_NOOP("Report", "Period: %1 to %2")).arg("01/04/2026", "31/03/2027"),
              "കാലയളവ്: 01/04/2026 മുതൽ 31/03/2027 വരെ");
    EXPECT_EQ(malayalam("No such text"), "No such text") << "a text without a translation prints as written";

    const char* one = QT_TRANSLATE_NOOP("Report", "%1 member");
    const char* many = QT_TRANSLATE_NOOP("Report", "%1 members");
    EXPECT_EQ(english.count(1, one, many), "1 member");
    EXPECT_EQ(english.count(0, one, many), "0 members");
    EXPECT_EQ(english.count(57, one, many), "57 members");
    EXPECT_EQ(malayalam.count(1, one, many), "1 അംഗം");
    EXPECT_EQ(malayalam.count(57, one, many), "57 അംഗങ്ങൾ");
}

// Reports are made on the database worker and rendered on other threads,
// several at once, while the interface may have a translator of its own.
TEST(ReportTexts, GiveTheSameWordsOnManyThreadsWhateverTheInterfaceHasInstalled)
{
    QTranslator interface;
    ASSERT_TRUE(interface.load(QStringLiteral(":/i18n/reports_ml.qm")));
    QCoreApplication::installTranslator(&interface);
    EXPECT_EQ(ReportTexts()(QT_TRANSLATE_NOOP("Report", "Balance")), "Balance")
        << "an English report does not follow the interface's translator";

    QList<int> runs(64);
    const QList<bool> same = QtConcurrent::blockingMapped(runs, [](int) {
        const ReportTexts malayalam(ReportLanguage::Malayalam);
        bool same = true;
        for (int i = 0; i < 200; ++i)
            same = same && malayalam(QT_TRANSLATE_NOOP("Report", "Balance")) == QStringLiteral("ബാക്കി") &&
                   ReportTexts()(QT_TRANSLATE_NOOP("Report", "Balance")) == QStringLiteral("Balance");
        return same;
    });
    QCoreApplication::removeTranslator(&interface);
    EXPECT_FALSE(same.contains(false));
}

// Keeps what it is given; a counted report as previewed, counting nothing,
// so that every run reads alike.
class PreviewSink : public CapturingSink {
public:
    QCoro::Task<bool> deliverCounted(PreviewCopy preview, IssueCopy) override
    {
        std::optional<ReportFile> copy = co_await preview();
        co_return copy && co_await deliver(std::move(*copy));
    }
};

// One report of the registry as the command line would ask for it, and a
// heading of its own in Malayalam and in English.
struct LanguageCase {
    const char* name;
    QStringList args;
    QString malayalam;
    QString english;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name << ' ' << c.args.join(' ').toStdString(); }

class PrintedReport : public ::testing::TestWithParam<LanguageCase> {
protected:
    static void SetUpTestSuite()
    {
        db = new Database(std::make_unique<AppDatabase>(QString::fromLatin1(AppDatabase::memoryPath)));
        db->runSync([](AppDatabase& d) { d.transaction([&] { SampleData::seed(d); }); });
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }

    // The report's PDF; a counted report as previewed, counting nothing, unless `sink` issues copies.
    static QByteArray make(const LanguageCase& c, ReportLanguage language, CapturingSink&& sink = PreviewSink())
    {
        const ReportEntry& entry = ReportRegistry::get(QString::fromLatin1(c.name));
        ReportArgs args = entry.commandLine.read ? entry.commandLine.read(*db, c.args) : ReportArgs{};
        args.language = language;
        const FixedClock clock(QDate(2026, 6, 15));
        QCoro::waitFor(generateReport(entry, *db, args, GlobalSettings::defaultSettings(QDate(2026, 6, 1)),
                                      ReportOutput{sink, clock}));
        if (sink.reports.size() != 1)
            return {};
        return sink.reports[0].bytes();
    }

    // Every number the report prints (amounts, dates, codes, counts), sorted;
    // from text with its blanks, so that numbers in cells side by side stay
    // apart. Without the page header's dates: longer headings may take a page more.
    static QStringList numbers(QString text)
    {
        for (const char* headerDate : {"01/04/2026", "31/03/2027", "15-Jun-2026"})
            text.remove(QLatin1String(headerDate));
        static const QRegularExpression amount(QStringLiteral("\\d(?:[\\d,./-]*\\d)?"));
        QStringList found;
        for (const QRegularExpressionMatch& m : amount.globalMatch(text))
            found << m.captured();
        found.sort();
        return found;
    }

    static QByteArray withoutCreationDate(QByteArray pdf)
    {
        static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
        return QString::fromLatin1(pdf).replace(date, QString()).toLatin1();
    }

    static inline Database* db = nullptr;
};

TEST_P(PrintedReport, MalayalamPrintsItsHeadingsWithTheSameFigures)
{
    const QByteArray english = make(GetParam(), ReportLanguage::English);
    const QByteArray malayalam = make(GetParam(), ReportLanguage::Malayalam);
    ASSERT_FALSE(english.isEmpty());
    ASSERT_FALSE(malayalam.isEmpty());
    const QString englishLayout = poppler::text(english), malayalamLayout = poppler::text(malayalam);
    const QString englishText = PdfText::squeezed(englishLayout), malayalamText = PdfText::squeezed(malayalamLayout);

    EXPECT_TRUE(malayalamText.contains(PdfText::squeezed(GetParam().malayalam)));
    EXPECT_FALSE(malayalamText.contains(PdfText::squeezed(GetParam().english)));
    EXPECT_TRUE(englishText.contains(PdfText::squeezed(GetParam().english)));
    EXPECT_FALSE(englishText.contains(PdfText::squeezed(GetParam().malayalam)));
    const QStringList figures = numbers(englishLayout);
    EXPECT_FALSE(figures.isEmpty());
    EXPECT_EQ(numbers(malayalamLayout).join(u' ').toStdString(), figures.join(u' ').toStdString());
}

// The Malayalam translation loaded, a Malayalam report made, a translator
// installed for the interface: the English report is the same to the byte.
TEST_P(PrintedReport, EnglishIsTheSameWhateverWasTranslatedBefore)
{
    const QByteArray before = withoutCreationDate(make(GetParam(), ReportLanguage::English));
    ASSERT_FALSE(before.isEmpty());
    make(GetParam(), ReportLanguage::Malayalam);
    QTranslator interface;
    ASSERT_TRUE(interface.load(QStringLiteral(":/i18n/reports_ml.qm")));
    QCoreApplication::installTranslator(&interface);
    const QByteArray after = withoutCreationDate(make(GetParam(), ReportLanguage::English));
    QCoreApplication::removeTranslator(&interface);
    EXPECT_TRUE(after == before);
}

// Every report the command line lists, on the sample books.
const std::vector<LanguageCase> everyReport{
    LanguageCase{"summary-alpha", {}, "കണക്കുകളുടെ സംഗ്രഹം", "Summary of Accounts"},
    LanguageCase{"summary-seq", {}, "ഉപമൊത്തം: വരവ്", "Sub Total of Income"},
    LanguageCase{"cashbook-date", {}, "ക്യാഷ് ബുക്ക്", "Cash Book"},
    LanguageCase{"cashbook-manual", {}, "ആകെ: പേജ്", "Total of Page"},
    LanguageCase{"ledger-income", {}, "ലെഡ്ജർ റിപ്പോർട്ട്", "Ledger Report"},
    LanguageCase{"ledger-expense", {}, "മൊത്തം ആകെ: ചെലവ്", "Grand Total of Expense"},
    LanguageCase{"donor-statement", {"1"}, "ദാതാവ് സ്റ്റേറ്റ്മെന്റ്", "Donor Statement of"},
    LanguageCase{"region-summary", {}, "പ്രദേശ സംഗ്രഹം", "Region Summary"},
    LanguageCase{"region-account-summary", {}, "പ്രദേശ അക്കൗണ്ട് ഹെഡ് സംഗ്രഹം", "Region Account Head Summary"},
    LanguageCase{"region-head-ledger", {"N", "Monthly Subscription"}, "വിവരണം", "Description"},
    LanguageCase{"parent-summary-alpha", {}, "പേരന്റ് ഹെഡുകളുടെ സംഗ്രഹം (അക്ഷരമാലാക്രമം)",
                 "Summary of Parent Accounts"},
    LanguageCase{"parent-summary-seq", {}, "പേരന്റ് ഹെഡ്", "Parent Head"},
    LanguageCase{"dues", {"Masavari"}, "കുടിശ്ശിക റിപ്പോർട്ട്", "Dues Report"},
    LanguageCase{"dues-comprehensive", {"Masavari", "Donation", "Choir"}, "സമഗ്ര കുടിശ്ശിക റിപ്പോർട്ട്",
                 "Comprehensive Dues Report"},
    LanguageCase{"members-list", {}, "അംഗങ്ങളുടെ പട്ടിക", "Members List"},
    LanguageCase{"receipt", {"1101"}, "നന്ദിപൂർവ്വം സ്വീകരിച്ചത്", "RECEIPT"},
    LanguageCase{"receipts", {}, "രസീത് നമ്പർ", "Receipt No."},
    LanguageCase{"receipt-register", {}, "ഇല്ലാത്ത നമ്പറുകൾ", "Missing numbers"},
    LanguageCase{"receipt-register-by-head", {}, "രസീത് രജിസ്റ്റർ (ഹെഡ് തിരിച്ച്)", "Receipt Register (by Head)"},
    LanguageCase{"giving-statements", {}, "സംഭാവന സ്റ്റേറ്റ്മെന്റ്", "Statement of Giving"},
    LanguageCase{"payment-voucher", {"2007"}, "പേയ്മെന്റ് വൗച്ചർ", "PAYMENT VOUCHER"},
    LanguageCase{"payment-vouchers", {}, "തയ്യാറാക്കിയത്", "Prepared by"},
    LanguageCase{"receipts-payments", {}, "വരവുകളും പണമടവുകളും കണക്ക്", "Receipts and Payments Account"},
    LanguageCase{"income-expenditure", {}, "വരുമാനവും ചെലവും കണക്ക്", "Income and Expenditure Account"},
    LanguageCase{"year-on-year", {}, "വർഷാവർഷ സംഗ്രഹം", "Year-on-Year Summary"}};

TEST(PrintedReports, AreEveryReportOfTheRegistry)
{
    QStringList cases, entries;
    for (const LanguageCase& c : everyReport)
        cases << QString::fromLatin1(c.name);
    for (const ReportEntry& e : ReportRegistry::entries())
        entries << e.name;
    EXPECT_EQ(cases, entries);
}

INSTANTIATE_TEST_SUITE_P(
    EveryReport, PrintedReport, ::testing::ValuesIn(everyReport),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
        return QString::fromLatin1(info.param.name).replace(u'-', u'_').toStdString();
    });

// The copy that leaves the program (counted, made anew) is in the report's language too.
TEST_F(PrintedReport, AnIssuedReceiptIsInMalayalamWithItsAmountInWordsInEnglish)
{
    const QString receipt = PdfText::squeezed(
        poppler::text(make(LanguageCase{"receipt", {"1101"}, {}, {}}, ReportLanguage::Malayalam, CapturingSink())));
    EXPECT_TRUE(receipt.contains(PdfText::squeezed("രസീത് നമ്പർ 1101")));
    EXPECT_TRUE(receipt.contains(PdfText::squeezed("Rupees Fifty Thousand Only")));
}

} // namespace
