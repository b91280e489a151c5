/*
 * Pins down the building blocks that reports share, without rendering a PDF. Each test calls
 * static PdfHelper functions and looks inside the blocks they return, comparing weights,
 * alignments, colours, padding and text styles with exact values. The tests share no state, so a
 * failure points at one helper or at the defaults it falls back on.
 */
#include "reports/pdf_helper.h"
#include "settings/global_settings.h"

#include <gtest/gtest.h>

using namespace report;
using A = Align;

TEST(PdfHelperTest, DataRowFillsMissingWeightsAndAlignmentsByPosition)
{
    // Three cells get one weight and one alignment. The first cell uses them (3, centred); the
    // others fall back to weight 1, with the middle cell aligned left and the last one right,
    // where a table usually has its amount.
    PdfHelper::RowOptions options;
    options.aligns = {A::Center};
    const RowBlock row = PdfHelper::dataRow({"a", "b", "c"}, 0, {3}, options);
    ASSERT_EQ(row.cells.size(), 3);
    EXPECT_EQ(row.cells[0].weight, 3);
    EXPECT_EQ(row.cells[1].weight, 1);
    EXPECT_EQ(row.cells[2].weight, 1);
    EXPECT_EQ(row.cells[0].align(), A::Center);
    EXPECT_EQ(row.cells[1].align(), A::Left);
    EXPECT_EQ(row.cells[2].align(), A::Right);
    EXPECT_EQ(row.cells[0].padding, Padding::symmetric(6, 4));
    EXPECT_EQ(row.cells[0].paragraphs[0].style, pdfStyle(palette::ink, 9));
}

TEST(PdfHelperTest, CellColourFallsBackToTextColourThenInk)
{
    PdfHelper::RowOptions withText;
    // An invalid QColor() holds a place in the list without choosing a colour, so later entries
    // still line up with their cells. It must give the same result as a list that ends too early.
    withText.cellColors = {palette::incomeGreen, QColor()};
    withText.textColor = palette::teal;
    const RowBlock a = PdfHelper::dataRow({"x", "y", "z"}, 1, {1, 1, 1}, withText);
    EXPECT_EQ(a.cells[0].color(), palette::incomeGreen);
    EXPECT_EQ(a.cells[1].color(), palette::teal); // empty entry
    EXPECT_EQ(a.cells[2].color(), palette::teal); // no entry

    PdfHelper::RowOptions noText;
    noText.cellColors = {QColor(), palette::expenseRed};
    const RowBlock b = PdfHelper::dataRow({"x", "y"}, 1, {1, 1}, noText);
    EXPECT_EQ(b.cells[0].color(), palette::ink);
    EXPECT_EQ(b.cells[1].color(), palette::expenseRed);
    // Row index 1 is odd and gets the white background; the cell colours have no influence on it.
    EXPECT_EQ(b.background, palette::white);
}

TEST(PdfHelperTest, RowColourAlternatesFromZebra)
{
    EXPECT_EQ(PdfHelper::rowColor(0), palette::zebra);
    EXPECT_EQ(PdfHelper::rowColor(1), palette::white);
    EXPECT_EQ(PdfHelper::rowColor(2), palette::zebra);
    EXPECT_EQ(PdfHelper::dataRow({"a"}, 2, {1}).background, palette::zebra);
}

TEST(PdfHelperTest, TableHeaderGivesIdenticalLabelsTheirOwnWeightAndAlignment)
{
    // The same label three times: finding a column's weight or alignment by its text would give
    // all three cells the values of the first.
    const RowBlock row = PdfHelper::tableHeader({"Amount", "Amount", "Amount"}, {2, 5, 1}, {A::Center});
    EXPECT_EQ(row.background, palette::teal);
    ASSERT_EQ(row.cells.size(), 3);
    EXPECT_EQ(row.cells[0].weight, 2);
    EXPECT_EQ(row.cells[1].weight, 5);
    EXPECT_EQ(row.cells[2].weight, 1);
    EXPECT_EQ(row.cells[0].align(), A::Center);
    EXPECT_EQ(row.cells[1].align(), A::Left);
    EXPECT_EQ(row.cells[2].align(), A::Right);
    EXPECT_EQ(row.cells[1].paragraphs[0].style, pdfStyle(palette::white, 9, true));
    EXPECT_EQ(row.cells[1].padding, Padding::symmetric(6, 5));
}

TEST(PdfHelperTest, TotalRowsAreBoldWithTheirColours)
{
    const RowBlock grand = PdfHelper::grandTotalRow({"Grand Total", "10.00"}, {7, 2});
    EXPECT_EQ(grand.background, palette::teal);
    EXPECT_EQ(grand.cells[0].paragraphs[0].style, pdfStyle(palette::white, 9, true));
    EXPECT_EQ(grand.cells[1].align(), A::Right);
    const RowBlock sub = PdfHelper::subtotalRow({"Sub Total", "5.00"}, {7, 2});
    EXPECT_EQ(sub.background, palette::paleTeal);
    EXPECT_EQ(sub.cells[0].paragraphs[0].style, pdfStyle(palette::teal, 9, true));
    EXPECT_EQ(sub.cells[0].align(), A::Left);
}

TEST(PdfHelperTest, ReportHeaderLinesInOrder)
{
    const BlockList h = PdfHelper::reportHeader("Org", "Period: a to b", "Title", QDate(2026, 1, 5), ReportTexts());
    QStringList texts;
    for (const Block& b : h)
        if (const auto* t = std::get_if<TextBlock>(&b))
            texts << t->paragraph.text;
    EXPECT_EQ(texts, QStringList({"Org", "Title", "Period: a to b", "Print Date: 05-Jan-2026"}));
    // The rule is looked up from the end and the right-aligned text by its index. std::get throws
    // when another kind of block stands there, so adding or moving a header block means adjusting
    // these positions too.
    const auto& rule = std::get<RuleBlock>(h[h.size() - 2]);
    EXPECT_EQ(rule.color, palette::teal);
    EXPECT_EQ(rule.thickness, 1.5);
    EXPECT_EQ(std::get<TextBlock>(h[6]).paragraph.align, A::Right);
}

TEST(PdfHelperTest, SummaryBoxHoldsIncomeBalanceExpense)
{
    // The arguments are not in display order: the third, 100.00, appears in the first cell as
    // income and the second, 30.00, in the last cell as expense. Cell 1 is a strip 0.5 wide
    // between two figures.
    const BlockList box = PdfHelper::summaryBox("70.00", "30.00", "100.00", ReportTexts());
    const auto& b = std::get<BoxBlock>(box[0]);
    EXPECT_EQ(b.borderColor, palette::teal);
    EXPECT_EQ(b.radius, 4);
    ASSERT_EQ(b.content.cells.size(), 5);
    EXPECT_EQ(b.content.cells[0].paragraphs[1].text, "100.00");
    EXPECT_EQ(b.content.cells[0].paragraphs[1].style, pdfStyle(palette::incomeGreen, 11, true));
    EXPECT_EQ(b.content.cells[2].paragraphs[0].text, "Balance");
    EXPECT_EQ(b.content.cells[2].paragraphs[1].style, pdfStyle(palette::teal, 13, true));
    EXPECT_EQ(b.content.cells[4].paragraphs[1].text, "30.00");
    EXPECT_EQ(b.content.cells[1].fixedWidth, 0.5);
    EXPECT_EQ(b.content.cells[1].minHeight, 40);
    EXPECT_EQ(std::get<SpaceBlock>(box[1]).height, 12);
}

TEST(PdfHelperTest, PeriodLabelUsesTheDatePattern)
{
    // 1 June 2025 lies in the year that runs from April 2025 to March 2026. The chosen pattern
    // changes the label, while fileDate takes no settings and keeps year, month, day.
    GlobalSettings s = GlobalSettings::defaultSettings(QDate(2025, 6, 1));
    s.dateFormat = "dd-MM-yyyy";
    EXPECT_EQ(PdfHelper::periodLabel(s, ReportTexts()), "Period: 01-04-2025 to 31-03-2026");
    EXPECT_EQ(PdfHelper::fileDate(QDate(2026, 1, 5)), "20260105");
}
