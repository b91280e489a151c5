// The texts the states make in C++ come out in Malayalam while its translation
// is installed, and a text shown now is made again when the language changes.

#include "backup/import_result.h"
#include "screen_fixture.h"
#include "settings/global_settings_notifier.h"
#include "settings/interface_language.h"
#include "ui/records/manage_account_heads_screen_state.h"
#include "ui/records/manage_donors_screen_state.h"
#include "ui/records/manage_regions_screen_state.h"
#include "ui/reports/reports_screen_state.h"
#include "ui/settings/close_year_state.h"
#include "ui/settings/global_settings_screen_state.h"
#include "ui/shell/interface_translator.h"
#include "ui/vouchers/view_transactions_screen_state.h"

#include <functional>
#include <QFile>
#include <QRegularExpression>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// SetUp switches every test here to Malayalam and TearDown switches back to English. The using
// lines make inherited members public, because the table's lambdas and the helper functions reach
// the fixture by reference from outside the class.
class MalayalamMessages : public ScreenTest {
public:
    // What the table's cases use.
    using ScreenTest::addDonor;
    using ScreenTest::dialogs;
    using ScreenTest::onDb;
    using ScreenTest::services;

    // The screens in Malayalam, as the language setting puts them.
    void SetUp() override
    {
        new InterfaceTranslator(engine, language());
        setLanguage(InterfaceLanguage::Malayalam);
        // One known word is checked first. A fatal failure in SetUp makes GoogleTest skip the test
        // body, so a translation that did not load shows up here, with its resource path, and not
        // as puzzling text mismatches.
        ASSERT_EQ(QCoreApplication::translate("Interaction", "Cancel"), QStringLiteral("റദ്ദാക്കുക"))
            << InterfaceTranslator::resourcePath().toStdString();
    }
    void TearDown() override { setLanguage(InterfaceLanguage::English); }

    InterfaceLanguageNotifier& language() { return ctx.context().interfaceLanguage(); }
    void setLanguage(InterfaceLanguage chosen) { language().setLanguage(chosen); }

    // Puts all vouchers on one income head and returns what addHead gave for it. The dates have a
    // fixed 0 before the day, so count may be 9 at most: 3 gives 2026-05-03, while 10 would give
    // 2026-05-010, which is no date.
    QString addVouchers(int count)
    {
        const QString head = addHead(QStringLiteral("Donation"), QStringLiteral("Income"));
        for (int i = 1; i <= count; ++i)
            addVoucher(QStringLiteral("V%1").arg(i), QStringLiteral("2026-05-0%1").arg(i), head, 100);
        return head;
    }

protected:
    QQmlEngine engine; // the translator goes with it
};

// One row of the table. The function shown returns the text a state made, and expected holds UTF-8
// bytes that the test decodes. The name becomes part of the test's name, so it must be unique and
// made of letters, digits and underscores.
struct MessageCase {
    const char* name;
    std::function<QString(MalayalamMessages&)> shown;
    const char* expected;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class MalayalamMessageTable : public MalayalamMessages, public ::testing::WithParamInterface<MessageCase> {};

// Loads donors named Donor 1, Donor 2 and so on, then filters. An empty search counts them all;
// with 3 donors, "donor 2" leaves one, which brings out the singular wording and shows that case
// does not matter.
QString donorCount(MalayalamMessages& t, int donors, const QString& search)
{
    for (int code = 1; code <= donors; ++code)
        t.addDonor(code, QStringLiteral("Donor %1").arg(code));
    ManageDonorsScreenState state;
    state.attach(t.services);
    waitForTask(state.loadAsync());
    state.setSearchText(search);
    return state.countText();
}

QString voucherCount(MalayalamMessages& t, int vouchers)
{
    t.addVouchers(vouchers);
    ViewTransactionsScreenState state;
    state.attach(t.services);
    waitForTask(state.loadAsync());
    return state.countText();
}

TEST_P(MalayalamMessageTable, ComesOutInMalayalam)
{
    // The lambda runs here, not when the table is built, so SetUp has already switched the
    // language. It returns a finished string, so the state it made may be gone by the time of the
    // comparison.
    EXPECT_EQ(GetParam().shown(*this), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    States, MalayalamMessageTable,
    ::testing::Values(
        MessageCase{"ManyDonorsCounted", [](MalayalamMessages& t) { return donorCount(t, 3, {}); }, "ആകെ 3 ദാതാക്കൾ"},
        MessageCase{"OneDonorFound", [](MalayalamMessages& t) { return donorCount(t, 3, QStringLiteral("donor 2")); },
                    "ഒരു ദാതാവിനെ കണ്ടെത്തി"},
        MessageCase{"VouchersCounted", [](MalayalamMessages& t) { return voucherCount(t, 2); }, "2 രേഖകൾ"},
        MessageCase{"NoDonorsYet",
                    [](MalayalamMessages& t) {
                        ManageDonorsScreenState state;
                        state.attach(t.services);
                        waitForTask(state.loadAsync());
                        return state.emptyText();
                    },
                    "ഇതുവരെ ദാതാക്കളൊന്നുമില്ല. ഒരാളെ ചേർക്കാൻ \"ദാതാവിനെ ചേർക്കുക\" ടാപ്പ് ചെയ്യുക."},
        MessageCase{"TakenRegionCode",
                    [](MalayalamMessages& t) {
                        // The region is stored before the load. Typing r01 in small letters still
                        // clashes with R01, and the message shows the code in capitals.
                        t.onDb([](AppDatabase& d) { d.regions().insert(RegionsCompanion::insert("r1", "North", "R01")); });
                        ManageRegionsScreenState state;
                        state.attach(t.services);
                        waitForTask(state.loadAsync());
                        state.openForm();
                        state.form()->setValue("code", "r01");
                        state.form()->setValue("name", "Nord");
                        state.save();
                        // save() is not awaited, so the case waits for the message itself. EXPECT
                        // is needed because ASSERT returns without a value, which a lambda
                        // returning QString cannot do.
                        EXPECT_TRUE(waitUntil([&] { return !t.dialogs.snacks.isEmpty(); }));
                        return t.dialogs.lastSnack();
                    },
                    "പ്രദേശ കോഡ് R01 ഇതിനകം നിലവിലുണ്ട്."},
        MessageCase{"SettingsWithoutAName",
                    [](MalayalamMessages& t) {
                        GlobalSettingsScreenState state;
                        state.attach(t.services);
                        state.load();
                        // Two spaces are not empty text, yet they count as no name. The message is
                        // read straight after save() without waiting, so this refusal has to come
                        // before any asynchronous work.
                        state.setOrgName(QStringLiteral("  "));
                        state.save();
                        return t.dialogs.lastSnack();
                    },
                    "സ്ഥാപനത്തിന്റെ പേര് നിർബന്ധമാണ്."},
        MessageCase{"HeadNaturesOffered",
                    [](MalayalamMessages&) {
                        // Needs no services or load: the labels follow from the category, which is
                        // passed in English while they come back translated. Joining them checks
                        // both labels and their order in one string.
                        return ManageAccountHeadsScreenState().natureLabels(QStringLiteral("Expense")).join(u'/');
                    },
                    "റവന്യൂ ചെലവ്/മൂലധന ചെലവ്"},
        MessageCase{"ReportMenuTitle",
                    [](MalayalamMessages& t) {
                        ReportsScreenState state;
                        state.attach(t.services);
                        return state.standardReports().value(0).toMap().value(QStringLiteral("title")).toString();
                    },
                    "കണക്കുകളുടെ സംഗ്രഹം (അക്ഷരമാലാക്രമം)"},
        MessageCase{"ImportSummaryFromTheCore",
                    [](MalayalamMessages&) {
                        ImportResult result;
                        result.imported = 5;
                        result.errors = QStringList{QStringLiteral("a"), QStringLiteral("b")};
                        return result.summary();
                    },
                    "5 രേഖകൾ Import ചെയ്തു, 2 പിശകുകൾ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MalayalamMessages, ATextShownNowIsMadeAgainWhenTheLanguageChanges)
{
    addDonor(1, QStringLiteral("Anna"));
    addDonor(2, QStringLiteral("Ben"));
    ManageDonorsScreenState state;
    state.attach(services);
    waitForTask(state.loadAsync());
    EXPECT_EQ(state.countText(), QStringLiteral("ആകെ 2 ദാതാക്കൾ"));

    // The spy starts after the load, so the signals it counts come from the language change and
    // not from filling the list.
    QSignalSpy listChanged(&state, &ManageDonorsScreenState::listChanged);
    setLanguage(InterfaceLanguage::English);
    EXPECT_GE(listChanged.count(), 1) << "QML reads the count again";
    EXPECT_EQ(state.countText(), QStringLiteral("2 donors total"));

    listChanged.clear();
    setLanguage(InterfaceLanguage::Malayalam);
    EXPECT_GE(listChanged.count(), 1);
    EXPECT_EQ(state.countText(), QStringLiteral("ആകെ 2 ദാതാക്കൾ"));
}

TEST_F(MalayalamMessages, ListRowsWithTranslatedWordsAreReadAgain)
{
    addHead(QStringLiteral("Donation"), QStringLiteral("Income"));
    ManageAccountHeadsScreenState state;
    state.attach(services);
    waitForTask(state.loadAsync());
    EXPECT_EQ(column(state.headsModel(), "headType"), QStringList{QStringLiteral("പൊതുവായത്")});
    QSignalSpy rowsChanged(state.headsModel(), &QAbstractItemModel::dataChanged);

    setLanguage(InterfaceLanguage::English);

    EXPECT_GE(rowsChanged.count(), 1) << "the views read the rows again";
    EXPECT_EQ(column(state.headsModel(), "headType"), QStringList{QStringLiteral("General")});
    EXPECT_EQ(column(state.headsModel(), "parentLine"), QStringList{QStringLiteral("Parent: Donation")});
}

TEST_F(MalayalamMessages, AYearClosedInMalayalamSaysSoButStoresItsVouchersInEnglish)
{
    ctx.context().settings().updatePeriod(QDate(2025, 4, 1).startOfDay(), QDate(2026, 3, 31).startOfDay());
    // Both opening vouchers lie on the first day of the period and add up to 1000 + 3000 = 4000.
    // Closing carries them forward, so the message below names ₹4,000.00 in 2 vouchers dated
    // 01/04/2026, the day after the period ends.
    addVoucher("1", "2025-04-01", addHead("Opening Balance - Cash", "Income", 1), 1000);
    addVoucher("2", "2025-04-01", addHead("Opening Balance - Bank", "Income", 2), 3000);
    CloseYearState state;
    state.attach(services);

    waitForTask(state.beginAsync());
    EXPECT_EQ(state.title(), QStringLiteral("2025–26 വർഷം ക്ലോസ് ചെയ്യുക"));
    waitForTask(state.closeAsync());

    ASSERT_EQ(dialogs.results.size(), 1);
    EXPECT_EQ(dialogs.results[0].title, QStringLiteral("വർഷം ക്ലോസ് ചെയ്തു"));
    EXPECT_TRUE(dialogs.results[0].message.startsWith(
        QStringLiteral("2025–26 വർഷം ക്ലോസ് ചെയ്തു: ₹4,000.00, 01/04/2026 തീയതിയിലുള്ള 2 വൗച്ചറുകളിൽ")))
        << dialogs.results[0].message.toStdString();
    // The vouchers carried forward share the number OB-2026. DISTINCT folds equal descriptions
    // into one, so a single differing description would be joined on with a comma and fail the
    // comparison.
    EXPECT_EQ(onDb([](AppDatabase& d) {
                  return d.scalar("SELECT group_concat(DISTINCT description) FROM transactions WHERE voucher_no = 'OB-2026'")
                      .toString();
              }),
              QStringLiteral("Balance brought forward from 2025–26"));
}

// The %1, %2 … and %n of each message of `tsPath` whose translation lacks
// one of its source's or adds one: the text put there would go missing.
QStringList placeholderMismatches(const QString& tsPath)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    // Sorted and without duplicates, so a translation may reorder placeholders or repeat one: "%2
    // / %1 / %1" and "%1 of %2" both give %1, %2.
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
            found << m.captured();
        found.sort();
        found.removeDuplicates();
        return found;
    };
    QFile file(tsPath);
    // An unreadable file counts as a mismatch. An empty list would let the calling test pass
    // without having checked anything.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + tsPath};
    QStringList wrong;
    QString source;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform")) {
            // Plural forms sit in child elements of the translation; without IncludeChildElements
            // the reader would raise an error at the first of them.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // A blank translation is skipped: it is not translated yet, and Qt shows the source
            // text for it.
            if (!text.trimmed().isEmpty() && placeholders(text) != placeholders(source))
                wrong << source + QStringLiteral(" → ") + text;
        }
    }
    return wrong;
}

TEST(MalayalamTranslations, KeepThePlaceholdersOfTheirSources)
{
    for (const char* ts : {TANDREL_INTERFACE_TS, TANDREL_REPORTS_TS}) {
        const QStringList wrong = placeholderMismatches(QString::fromUtf8(ts));
        EXPECT_TRUE(wrong.isEmpty()) << ts << ":\n" << wrong.join(u'\n').toStdString();
    }
}

// Tries the checker itself on three messages: the first keeps %1, the second loses %2 and the
// third loses %n in its plural form, which makes 2.
TEST(MalayalamTranslations, AMissingPlaceholderIsFound)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sample.ts"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ml"><context><name>A</name>
  <message><source>Saved: %1</source><translation>സേവ് ചെയ്തു: %1</translation></message>
  <message><source>%1 of %2</source><translation>%1 മാത്രം</translation></message>
  <message numerus="yes"><source>%n rows</source><translation><numerusform>വരികൾ</numerusform></translation></message>
</context></TS>
)");
    // The text must be flushed to disk before the helper opens the same path with a QFile of its
    // own.
    file.close();
    EXPECT_EQ(placeholderMismatches(path).size(), 2);
}

} // namespace
