/*
 * Follows Markdown through its three stages: parsing into blocks, turning inline markup into HTML,
 * and loading the finished HTML into a QTextDocument. The first two are compared as plain values.
 * For the third, a fixture loads one sample document before each test, and the tests then read
 * fonts, tables and block formats back from it, so they judge the result Qt displays and not the
 * HTML text. Expected colours are taken from the same style object that produced the HTML, while
 * sizes and paddings are written out as numbers.
 */
#include "case_printing.h"
#include "help/markdown_blocks.h"
#include "help/markdown_html.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

using Kind = MarkdownBlock::Kind;

// Lists the tables below a frame depth first, an outer table before those nested in it.
// childFrames() gives direct children only, so without the recursion a table inside another
// table's cell would be missed. The document keeps ownership of the returned pointers.
QList<QTextTable*> tablesOf(QTextFrame* frame)
{
    QList<QTextTable*> tables;
    for (QTextFrame* child : frame->childFrames()) {
        // The cast gives null for a frame that is not a table; such a frame is not listed, but is
        // still searched below.
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables << table;
        tables << tablesOf(child);
    }
    return tables;
}

TEST(MarkdownBlocks, ParsesEachKindOfBlock)
{
    // Several blocks touch without a blank line: bullets and numbers, rule and table, table and
    // paragraph. A change in the kind of line must therefore end a block by itself. The sample
    // also mixes marker styles, "-" with "*" and "1." with "2)", and each pair still forms a
    // single list.
    const QString markdown = QStringLiteral("# Title #\n"
                                            "\n"
                                            "First line\n"
                                            "continues here.\n"
                                            "\n"
                                            "- one\n"
                                            "* two\n"
                                            "  still two\n"
                                            "1. first\n"
                                            "2) second\n"
                                            "\n"
                                            "> quoted\n"
                                            "> more\n"
                                            ">\n"
                                            "> next\n"
                                            "\n"
                                            "***\n"
                                            "| A | B \\| C |\n"
                                            "|:---|---:|\n"
                                            "| 1 | 2 |\n"
                                            "| 3 |\n"
                                            "**Question?**\\\n"
                                            "Answer.\n");
    // Values are kind, level, texts and rows; the level is 0 except for headings, and a table
    // fills rows and leaves texts empty. The row "| 3 |" keeps its single cell and is not padded
    // to the header's two, so code reading rows must expect short ones. A newline inside a
    // paragraph becomes a space unless a backslash precedes it, and ** stays in the text for the
    // inline stage.
    const QList<MarkdownBlock> expected = {
        {Kind::Heading, 1, {QStringLiteral("Title")}, {}},
        {Kind::Paragraph, 0, {QStringLiteral("First line continues here.")}, {}},
        {Kind::BulletList, 0, {QStringLiteral("one"), QStringLiteral("two still two")}, {}},
        {Kind::NumberedList, 0, {QStringLiteral("first"), QStringLiteral("second")}, {}},
        {Kind::Quote, 0, {QStringLiteral("quoted more"), QStringLiteral("next")}, {}},
        {Kind::Rule, 0, {}, {}},
        {Kind::Table, 0, {}, {{QStringLiteral("A"), QStringLiteral("B | C")}, {QStringLiteral("1"), QStringLiteral("2")},
                             {QStringLiteral("3")}}},
        {Kind::Paragraph, 0, {QStringLiteral("**Question?**\nAnswer.")}, {}},
    };
    EXPECT_EQ(parseMarkdownBlocks(markdown), expected);
}

TEST(MarkdownBlocks, BarLinesWithoutASeparatorAreText)
{
    // A table needs a line such as "|---|---|" under its first row. Without it the two lines join
    // into one paragraph, hence the size of 1.
    const auto blocks = parseMarkdownBlocks(QStringLiteral("| not a table\n| either"));
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].kind, Kind::Paragraph);
}

struct InlineCase {
    const char* markdown;
    const char* html;
};
// Printing the Markdown is enough to identify a case, as a failed comparison shows both HTML
// strings.
void PrintTo(const InlineCase& c, std::ostream* os) { *os << CasePrinting::quoted(c.markdown); }

class MarkdownInline : public testing::TestWithParam<InlineCase> {};

TEST_P(MarkdownInline, RendersMarkupAndEscapesText)
{
    // The expected HTML spells these two colours out, so they are set here and do not depend on
    // the style's defaults.
    MarkdownStyle style;
    style.primary = QStringLiteral("#123456");
    style.codeBackground = QStringLiteral("#EEEEEE");
    QString html = markdownInlineToHtml(QString::fromUtf8(GetParam().markdown), style);
    // The code span's font list is not what these cases are about.
    html.replace(QRegularExpression(QStringLiteral("font-family:[^;]*; ")), QString());
    EXPECT_EQ(html, QString::fromUtf8(GetParam().html));
}

// Markers that do not pair up stay as typed: underscores inside a word, asterisks between spaces,
// a lone ** and an unclosed bracket. Within backticks asterisks are plain text, yet &, < and > are
// still escaped, and a non-breaking space pads each end. A backslash makes the next marker
// literal. The & in a link address is escaped too, since it ends up in an attribute.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkdownInline,
    testing::Values(
        InlineCase{"a **bold** and *it* and _it_", "a <b>bold</b> and <i>it</i> and <i>it</i>"},
        InlineCase{"**bold with *italic* inside**", "<b>bold with <i>italic</i> inside</b>"},
        InlineCase{"snake_case_name stays", "snake_case_name stays"},
        InlineCase{"2 * 3 * 4 and a lone **", "2 * 3 * 4 and a lone **"},
        InlineCase{"`x < y & z`", "<span style=\"background-color:#EEEEEE;\">&nbsp;x &lt; y &amp; z&nbsp;</span>"},
        InlineCase{"`**not bold**`", "<span style=\"background-color:#EEEEEE;\">&nbsp;**not bold**&nbsp;</span>"},
        InlineCase{"[site](https://example.org/?a=1&b=2)",
                   "<a href=\"https://example.org/?a=1&amp;b=2\" style=\"color:#123456;\">site</a>"},
        InlineCase{"[no target", "[no target"},
        InlineCase{"\\*literal\\* <b>tag</b> \"q\"", "*literal* &lt;b&gt;tag&lt;/b&gt; &quot;q&quot;"},
        InlineCase{"line\nbreak", "line<br/>break"},
        InlineCase{"Reset & Restore — ₹", "Reset &amp; Restore — ₹"}));

// What QTextDocument makes of the HTML: the sizes, colours, tables and the quote as styled.
class MarkdownRendering : public testing::Test {
protected:
    // The lookup helpers stop at the first match, so a text that the tests search for should not
    // be repeated earlier in this sample.
    void SetUp() override
    {
        document.setHtml(markdownToHtml(QStringLiteral("# Title\n\n"
                                                       "## Section\n\n"
                                                       "### Sub\n\n"
                                                       "Body with `code`.\n\n"
                                                       "| Field | Description |\n|---|---|\n| Date | When |\n| Amount | How much |\n\n"
                                                       "> **Warning** text\n\n"
                                                       "---\n"),
                                        style));
    }

    // Searches in document order, table cells included, and returns the format of the first
    // fragment holding the text. A fragment is a run with one character format, so "Body with" is
    // found, but a search reaching into the code span after it would fail.
    QTextCharFormat formatOf(const QString& text)
    {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().text().contains(text))
                    return it.fragment().charFormat();
            }
        }
        // ADD_FAILURE records the failure without returning; the fatal ASSERT macros can only be
        // used in functions that return void.
        ADD_FAILURE() << "no fragment " << text.toStdString();
        return {};
    }

    // Unlike formatOf, QTextDocument::find ignores case by default. Text that is not found leads
    // to an invalid block.
    QTextBlock blockOf(const QString& text) { return document.find(text).block(); }

    MarkdownStyle style;
    QTextDocument document;
};

TEST_F(MarkdownRendering, HeadingsAndParagraphsHaveTheirSizesAndColours)
{
    // pixelSize() is -1 for a font sized in points, so these checks also require sizes given in
    // pixels.
    EXPECT_EQ(formatOf(QStringLiteral("Title")).font().pixelSize(), 22);
    EXPECT_EQ(formatOf(QStringLiteral("Section")).font().pixelSize(), 17);
    EXPECT_EQ(formatOf(QStringLiteral("Sub")).font().pixelSize(), 15);
    for (const char* heading : {"Title", "Section", "Sub"})
        EXPECT_EQ(formatOf(QString::fromLatin1(heading)).fontWeight(), QFont::Bold) << heading;
    EXPECT_EQ(formatOf(QStringLiteral("Title")).foreground().color(), QColor(style.primary));
    EXPECT_EQ(formatOf(QStringLiteral("Section")).foreground().color(), QColor(style.primary));
    // Only the upper two heading levels carry the primary colour; the third must differ from it.
    EXPECT_NE(formatOf(QStringLiteral("Sub")).foreground().color(), QColor(style.primary));

    EXPECT_EQ(formatOf(QStringLiteral("Body with")).font().pixelSize(), 14);
    const QTextBlockFormat paragraph = blockOf(QStringLiteral("Body with")).blockFormat();
    // 150 means a percentage only together with the proportional type, so both are checked.
    EXPECT_EQ(paragraph.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_EQ(paragraph.lineHeight(), 150);
    EXPECT_EQ(formatOf(QStringLiteral("code")).background().color(), QColor(style.codeBackground));
}

TEST_F(MarkdownRendering, TablesHaveBorderedCellsAndBoldHeaders)
{
    // The quote is made of tables as well, so the wanted one is picked by its shape: two columns
    // and three rows, header included.
    const QList<QTextTable*> tables = tablesOf(document.rootFrame());
    QTextTable* table = nullptr;
    for (QTextTable* t : tables)
        if (t->columns() == 2 && t->rows() == 3)
            table = t;
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->format().border(), 1);
    EXPECT_EQ(table->format().borderBrush().color(), QColor(style.tableBorder));
    EXPECT_EQ(table->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("Field"));
    // At the start of a non-empty block charFormat() describes the character after the cursor, so
    // this reads the first letter of the cell.
    EXPECT_EQ(table->cellAt(0, 0).firstCursorPosition().charFormat().fontWeight(), QFont::Bold);
    EXPECT_NE(table->cellAt(1, 0).firstCursorPosition().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(table->cellAt(2, 1).firstCursorPosition().block().text(), QStringLiteral("How much"));
    EXPECT_EQ(formatOf(QStringLiteral("How much")).font().pixelSize(), 13);
    const QTextTableCellFormat cell = table->cellAt(1, 1).format().toTableCellFormat();
    EXPECT_EQ(cell.leftPadding(), 8);
    EXPECT_EQ(cell.rightPadding(), 8);
    EXPECT_EQ(cell.topPadding(), 4);
    EXPECT_EQ(cell.bottomPadding(), 4);
}

TEST_F(MarkdownRendering, QuoteIsPaleAmberInsideAnAmberBar)
{
    // A quote is rendered as two nested tables that are told apart by background colour alone, so
    // the bar and the pale area need different colours in the style.
    QTextTable* bar = nullptr;
    QTextTable* pale = nullptr;
    for (QTextTable* table : tablesOf(document.rootFrame())) {
        if (table->format().background().color() == QColor(style.quoteBar))
            bar = table;
        if (table->format().background().color() == QColor(style.quoteBackground))
            pale = table;
    }
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(pale, nullptr);
    EXPECT_EQ(pale->parentFrame(), bar) << "the pale table sits in the bar's cell";
    // The outer cell's left padding is the strip of bar that stays visible; with no padding on the
    // right, the pale table reaches the edge.
    EXPECT_EQ(bar->cellAt(0, 0).format().toTableCellFormat().leftPadding(), style.quoteBarWidth);
    EXPECT_EQ(bar->cellAt(0, 0).format().toTableCellFormat().rightPadding(), 0);
    EXPECT_EQ(formatOf(QStringLiteral("Warning")).foreground().color(), QColor(style.quoteText));
    EXPECT_EQ(formatOf(QStringLiteral("Warning")).fontWeight(), QFont::Bold);
}

TEST_F(MarkdownRendering, RuleIsAThinGreyLine)
{
    // A rule has no text to search for, so it is recognised by the property Qt sets on a block
    // made from a horizontal rule. The flag fails the test when there is none, as the loop alone
    // would then check nothing.
    bool found = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            found = true;
            EXPECT_EQ(format.background().color(), QColor(style.ruleColor));
        }
    }
    EXPECT_TRUE(found);
}

} // namespace
