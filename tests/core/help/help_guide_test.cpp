/*
 * Checks the structure and wording of the built-in help guide in English and Malayalam. The
 * structural tests parse the Markdown into blocks and pick them by kind through the small helpers
 * at the top, while the wording tests search the raw Markdown, where the ** marks are still
 * present. The expected field and report names are shared by the tests of both guides, so renaming
 * one means changing both tables together. A separate parameterised suite pins down which link
 * addresses are accepted for opening.
 */
#include "backup/safety_copies.h"
#include "case_printing.h"
#include "help/help_guide.h"
#include "help/markdown_blocks.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

using HelpGuide::Language;
using Kind = MarkdownBlock::Kind;

// Fetches and parses the guide anew on each call, so a test that needs the blocks more than once
// keeps them in a local.
QList<MarkdownBlock> guide(Language language) { return parseMarkdownBlocks(HelpGuide::markdown(language)); }

// "2 Dashboard" for each heading, in order.
QStringList headings(const QList<MarkdownBlock>& blocks)
{
    // The level is filled in first and the text last, so a "%1" inside a heading would not be
    // taken for a place marker. A heading without text gives "2 " and fails the comparison, since
    // value(0) does not stop on an empty list.
    QStringList out;
    for (const MarkdownBlock& block : blocks)
        if (block.kind == Kind::Heading)
            out << QStringLiteral("%1 %2").arg(block.level).arg(block.texts.value(0));
    return out;
}

// Returns whole blocks, because the callers read the header row as well as the rows below it.
QList<MarkdownBlock> tables(const QList<MarkdownBlock>& blocks)
{
    QList<MarkdownBlock> out;
    for (const MarkdownBlock& block : blocks)
        if (block.kind == Kind::Table)
            out << block;
    return out;
}

// Leaves out row 0, the header: rows {Field, Description} and {Date, When} give {Date} for column
// 0. A row too short for the column yields an empty string, so the result keeps one entry per body
// row.
QStringList column(const MarkdownBlock& table, int column)
{
    QStringList out;
    for (const QStringList& row : table.rows.mid(1))
        out << row.value(column);
    return out;
}

// Gives one string per quote block, with its paragraphs joined by a space, so the size of the
// result is the number of quotes and not of paragraphs.
QStringList quotes(const QList<MarkdownBlock>& blocks)
{
    QStringList out;
    for (const MarkdownBlock& block : blocks)
        if (block.kind == Kind::Quote)
            out << block.texts.join(u' ');
    return out;
}

// Order counts here: the list is compared whole with the first column of the first table in either
// guide, so an added, dropped or moved row fails.
const QStringList entryFields = {"Date",   "Receipt / Voucher No", "Account Head", "Description",
                                 "Amount", "Donor Code",           "Remarks",      "Pre-Digitization Ref"};
// Expected first column of the second table, in row order. The dashes are en dashes, and a plain
// hyphen would not match.
const QStringList reportNames = {"Summary of Accounts (Alphabetical)",
                                 "Summary of Accounts (Sequence)",
                                 "Cash Book – Date Order",
                                 "Cash Book – Manual Ledger Order",
                                 "Ledger – Income",
                                 "Ledger – Expense",
                                 "Donor / Member Statement",
                                 "Region Summary",
                                 "Region Account Head Summary",
                                 "Account Head Ledger for a Region"};

// Comparing the complete list checks order and nesting along with the wording. "Data Management"
// occurs twice, and only the level in front tells the main section from the one under Settings.
TEST(HelpGuide, EnglishGuideFollowsTheOutline)
{
    EXPECT_EQ(headings(guide(Language::English)),
              (QStringList{"1 Tandrel Suite — Help Guide",
                           "2 About This App",
                           "2 Getting Started",
                           "3 Sample Mode and Actual Mode",
                           "3 Finding Your Way",
                           "2 Dashboard",
                           "3 Accounting Period",
                           "3 Entering a Transaction",
                           "3 Recent Transactions Table",
                           "2 Data Management",
                           "3 Edit Region",
                           "3 Edit Account Heads",
                           "3 Edit Donor Records",
                           "3 View / Edit / Delete Transactions",
                           "2 Reports",
                           "2 Donor Receipts and Year-End Statements",
                           "2 Settings",
                           "3 Data Management",
                           "3 Transaction Management",
                           "2 Global Settings",
                           "2 Safety Copies and Undo",
                           "2 Keyboard",
                           "2 Frequently Asked Questions"}));
}

TEST(HelpGuide, EnglishGuideHasBothTablesAndTheWarning)
{
    const auto blocks = guide(Language::English);
    const auto found = tables(blocks);
    // Must stop the test on a wrong count, because the lines below index both tables.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].rows.first(), (QStringList{"Field", "Description"}));
    EXPECT_EQ(column(found[0], 0), entryFields);
    EXPECT_EQ(found[0].rows[1][1], QStringLiteral("Transaction date — type it, or pick it with the calendar icon"));
    EXPECT_EQ(found[1].rows.first(), (QStringList{"Report", "Description"}));
    EXPECT_EQ(column(found[1], 0), reportNames);
    EXPECT_EQ(found[1].rows.last()[1], QStringLiteral("Donor-linked transactions for one head in one region"));

    const QStringList warnings = quotes(blocks);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("⚠")));
    EXPECT_TRUE(
        warnings[0].contains(QStringLiteral("Always export a backup before Reset & Restore from Excel or Reset All Data.")));
}

// Level-2 sections are separated by rules, and the guide ends with one.
TEST(HelpGuide, SectionsAreSeparatedByRules)
{
    for (Language language : {Language::English, Language::Malayalam}) {
        const auto blocks = guide(language);
        // last() needs a non-empty list.
        ASSERT_FALSE(blocks.isEmpty());
        EXPECT_EQ(blocks.last().kind, Kind::Rule);
        // Starts at 1 because each heading is compared with the block before it.
        for (qsizetype i = 1; i < blocks.size(); ++i) {
            // Sub-sections at level 3 are exempt and may follow other blocks directly.
            if (blocks[i].kind == Kind::Heading && blocks[i].level == 2)
                EXPECT_EQ(blocks[i - 1].kind, Kind::Rule) << blocks[i].texts.value(0).toStdString();
        }
    }
}

// The two guides are kept in step: the same sections and sub-sections in the
// same order, the screens' own names as headings where the English has them.
TEST(HelpGuide, MalayalamGuideHasTheEnglishOutline)
{
    const auto malayalam = guide(Language::Malayalam);
    const QStringList mlHeadings = headings(malayalam);
    const QStringList enHeadings = headings(guide(Language::English));
    // The loop below uses one index for both lists, so unequal sizes have to end the test here.
    ASSERT_EQ(mlHeadings.size(), enHeadings.size()) << mlHeadings.join(u'|').toStdString();
    // The first character is the level, so "3" is compared with "3" and the translated wording
    // stays out of it.
    for (qsizetype i = 0; i < enHeadings.size(); ++i)
        EXPECT_EQ(mlHeadings[i].left(1), enHeadings[i].left(1)) << mlHeadings[i].toStdString();
    EXPECT_TRUE(mlHeadings.first().contains(QStringLiteral("Tandrel Suite")));
    EXPECT_TRUE(mlHeadings.first().contains(QStringLiteral("സഹായ ഗൈഡ്")));
    // These headings must stand in the Malayalam guide in English and at the given level; their
    // position is not checked here.
    for (const char* screen : {"3 Edit Region", "3 Edit Account Heads", "3 Edit Donor Records",
                               "3 View / Edit / Delete Transactions", "3 Data Management", "3 Transaction Management",
                               "2 Global Settings"})
        EXPECT_TRUE(mlHeadings.contains(QString::fromUtf8(screen))) << screen;

    const auto found = tables(malayalam);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(column(found[0], 0), entryFields);
    EXPECT_EQ(column(found[1], 0), reportNames);
    // One character of the Malayalam Unicode block, U+0D00 to U+0D7F, is enough: a description may
    // mix in English terms, but one wholly in English fails.
    for (const MarkdownBlock& table : found)
        for (const QString& description : column(table, 1))
            EXPECT_TRUE(description.contains(QRegularExpression(QStringLiteral("[\u0D00-\u0D7F]"))))
                << description.toStdString();

    const QStringList warnings = quotes(malayalam);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("Reset & Restore from Excel")));
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("Reset All Data")));
}

// Both guides name what the screens show, as they show it, and say what the safety net keeps.
TEST(HelpGuide, GuidesNameTheScreensAsTheProgramDoes)
{
    // The asterisks belong to the search text, so these terms must be bold in both guides. The two
    // database names are the exception and may appear in any markup.
    const QStringList named = {"**Home**", "**Data**", "**Reports**", "**Settings**", "**Global Settings**",
                               "**Export to Excel**", "**Import from Excel**", "**Reset & Restore from Excel**",
                               "**Reset All Data**", "**Undo Last Change**", "**Overwrite Transactions**",
                               "**Migrate from Tandrel**", "**Safety copies**", "**Daily backup**",
                               "**All Receipts of the Period**", "**Receipt Register**",
                               "**Giving Statements (All Donors)**", "**DUPLICATE**", "Sample Database", "Actual Database",
                               "**SAVE SETTINGS**", "**Set Accounting Period:**"};
    // Wordings that neither guide may contain. The search is case-sensitive, which is why "gear"
    // and "Gear" are both listed.
    const QStringList gone = {"gear", "Gear", "ഗിയർ", "Export All Data", "Append from Excel"};
    for (Language language : {Language::English, Language::Malayalam}) {
        const QString text = HelpGuide::markdown(language);
        for (const QString& term : named)
            EXPECT_TRUE(text.contains(term)) << term.toStdString() << " in " << int(language);
        for (const QString& term : gone)
            EXPECT_FALSE(text.contains(term)) << term.toStdString() << " in " << int(language);
        // The limits come from the SafetyCopies constants, so the test holds no second copy of the
        // numbers that could drift from the program.
        EXPECT_TRUE(text.contains(QString::number(SafetyCopies::keptCopies))) << int(language);
        EXPECT_TRUE(text.contains(QString::number(SafetyCopies::keptDays))) << int(language);
    }
    // What the import does: a record with the id of one in the books overwrites it.
    EXPECT_TRUE(HelpGuide::markdown(Language::English).contains(QStringLiteral("same id")));
    // Case matters: the bold "Overwrite Transactions" demanded above does not satisfy this
    // lower-case search.
    EXPECT_TRUE(HelpGuide::markdown(Language::Malayalam).contains(QStringLiteral("overwrite")));
}

TEST(HelpGuide, MalayalamGuideKeepsTheScreenTermsInEnglish)
{
    const QString text = HelpGuide::markdown(Language::Malayalam);
    for (const char* term : {"**Search**", "**Add**", "**Save**", "**Reset**", "Export", "Reset & Restore", "Sample Mode",
                             "Actual Mode", "Dashboard"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(term))) << term;
}

struct LinkCase {
    const char* url;
    bool openable;
};
// GoogleTest finds this function by argument-dependent lookup and prints the address instead of
// the raw bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << CasePrinting::quoted(c.url); }

class HelpLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(HelpLinks, OnlyWebAndMailLinksAreHandedOver)
{
    // StrictMode makes a malformed address an invalid QUrl, where the default mode would try to
    // repair it first.
    EXPECT_EQ(HelpGuide::isOpenableLink(QUrl(QString::fromUtf8(GetParam().url), QUrl::StrictMode)), GetParam().openable);
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpLinks,
                         testing::Values(LinkCase{"https://example.org/help", true}, LinkCase{"HTTP://example.org", true},
                                         LinkCase{"mailto:office@example.org", true}, LinkCase{"mailto:", false},
                                         LinkCase{"http://", false}, LinkCase{"file:///etc/passwd", false},
                                         LinkCase{"javascript:alert(1)", false}, LinkCase{"tel:12345", false},
                                         LinkCase{"#section", false}, LinkCase{"", false}));

} // namespace
