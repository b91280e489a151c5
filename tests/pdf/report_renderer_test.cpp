#include "fonts/app_fonts.h"
#include "pdf/report_renderer.h"
#include "pdf_text.h"
#include "reports/pdf_helper.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <stdexcept>

using namespace report;

namespace {

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { AppFonts::loadReportFonts(); }

    static ReportDocument numberedRows(int count, PageFormat format)
    {
        ReportDocument doc;
        doc.format = format;
        doc.margins = Margins::all(32);
        doc.header = [](int page) {
            BlockList h = PdfHelper::reportHeader(QStringLiteral("Grace Church"), QStringLiteral("Period: x to y"),
                                                  QStringLiteral("Test Report"), QDate(2026, 1, 5), ReportTexts());
            h.push_back(PdfHelper::tableHeader({QStringLiteral("#"), QStringLiteral("Page %1").arg(page)}, {1, 2}));
            return h;
        };
        doc.body = [count](BlockSink& out) {
            for (int i = 0; i < count; ++i)
                out.add(PdfHelper::dataRow({QStringLiteral("Row %1").arg(i), QStringLiteral("%1.00").arg(i)}, i, {1, 2}));
        };
        return doc;
    }
};

TEST_F(RendererTest, RepeatsTheHeaderOnEveryPageAndBreaksBetweenRows)
{
    const PdfText pdf = PdfText::read(ReportRenderer::renderToBytes(numberedRows(120, PageFormat::A4Portrait)));
    ASSERT_GE(pdf.pageCount, 3);
    for (int p = 0; p < pdf.pageCount; ++p) {
        EXPECT_TRUE(pdf.pageContains(p, QStringLiteral("Grace Church"))) << p;
        EXPECT_TRUE(pdf.pageContains(p, QStringLiteral("Print Date: 05-Jan-2026"))) << p;
        EXPECT_TRUE(pdf.pageContains(p, QStringLiteral("Page %1").arg(p))) << p;
    }
    // Every row appears once, in order, none lost at a page break.
    int lastPage = 0;
    for (int i = 0; i < 120; ++i) {
        int page = lastPage;
        while (page < pdf.pageCount && !pdf.pageContains(page, QStringLiteral("Row %1 %1.00").arg(i)))
            ++page;
        ASSERT_LT(page, pdf.pageCount) << "row " << i;
        lastPage = page;
    }
    EXPECT_EQ(lastPage, pdf.pageCount - 1);
}

TEST_F(RendererTest, PageSizeAndOrientation)
{
    const PdfText portrait = PdfText::read(ReportRenderer::renderToBytes(numberedRows(1, PageFormat::A4Portrait)));
    const PdfText landscape = PdfText::read(ReportRenderer::renderToBytes(numberedRows(1, PageFormat::A4Landscape)));
    ASSERT_EQ(portrait.pageCount, 1);
    ASSERT_EQ(landscape.pageCount, 1);
    EXPECT_NEAR(portrait.pageSizes[0].width(), 595.28, 1);
    EXPECT_NEAR(portrait.pageSizes[0].height(), 841.89, 1);
    EXPECT_NEAR(landscape.pageSizes[0].width(), 841.89, 1);
    EXPECT_NEAR(landscape.pageSizes[0].height(), 595.28, 1);
}

TEST_F(RendererTest, EmbedsTheNotoFontsWithSearchableText)
{
    const QByteArray bytes = ReportRenderer::renderToBytes(numberedRows(3, PageFormat::A4Portrait));
    EXPECT_TRUE(bytes.contains("/FontFile2"));
    EXPECT_TRUE(bytes.contains("NotoSans"));
    EXPECT_TRUE(PdfText::read(bytes).pageContains(0, QStringLiteral("Row 2")));
}

TEST_F(RendererTest, MissingFontResourceFallsBackToTheStandardFont)
{
    report::ReportFontFiles files = AppFonts::reportFonts();
    files.regular = QStringLiteral(":/fonts/missing.ttf");
    files.bold = QStringLiteral(":/fonts/missing-bold.ttf");
    loadFonts(files);
    EXPECT_FALSE(currentFonts().embedded);
    const PdfText pdf = PdfText::read(ReportRenderer::renderToBytes(numberedRows(3, PageFormat::A4Portrait)));
    ASSERT_EQ(pdf.pageCount, 1);
    EXPECT_TRUE(pdf.pageContains(0, QStringLiteral("Grace Church")));
}

TEST_F(RendererTest, WrapsLongCellTextInsteadOfCuttingIt)
{
    ReportDocument doc;
    const QString words = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu");
    doc.body = [&](BlockSink& out) { out.add(PdfHelper::dataRow({words, QStringLiteral("1.00")}, 0, {1, 20})); };
    const PdfText pdf = PdfText::read(ReportRenderer::renderToBytes(doc));
    ASSERT_EQ(pdf.pageCount, 1);
    for (const QString& w : words.split(u' '))
        EXPECT_TRUE(pdf.pageContains(0, w)) << w.toStdString();
}

// Lines drawn from what the layout threads made ahead keep their cell, their
// order and their place, in rows, boxes (inside the border) and text blocks.
TEST_F(RendererTest, EveryLineStaysInItsCellInItsOrder)
{
    auto words = [](QChar tag, int count) {
        QStringList list;
        for (int i = 1; i <= count; ++i)
            list << QStringLiteral("%1%2").arg(tag).arg(i, 2, 10, QLatin1Char('0'));
        return list;
    };
    struct Column {
        QStringList words;
        qreal left, right; // on the page
    };
    const qreal width = 595.28 - 64;
    const QList<Column> columns{{words(u'a', 30), 32, 32 + width / 4},
                                {words(u'b', 60), 32 + width / 4, 32 + width * 3 / 4},
                                {words(u'c', 20), 32 + width * 3 / 4, 32 + width},
                                {words(u'd', 40), 34, 34 + (width - 4) / 2},
                                {words(u'e', 40), 34 + (width - 4) / 2, 32 + width - 2},
                                {words(u't', 90), 32, 32 + width}};
    ReportDocument doc;
    doc.body = [&](BlockSink& out) {
        RowBlock row = PdfHelper::dataRow({columns[0].words.join(u' '), columns[1].words.join(u' '),
                                           columns[2].words.join(u' ')},
                                          0, {1, 2, 1}, PdfHelper::RowOptions::aligned({Align::Left, Align::Center, Align::Right}));
        row.cells[1].fill = palette::teal; // a bar under the middle cell's text
        out.add(row);
        out.add(BoxBlock{PdfHelper::dataRow({columns[3].words.join(u' '), columns[4].words.join(u' ')}, 1, {1, 1}),
                         palette::paleTeal, palette::teal, 2, 4});
        out.add(TextBlock{{columns[5].words.join(u' '), pdfStyle(palette::ink, 9)}});
    };
    const QList<poppler::Word> drawn = poppler::words(ReportRenderer::renderToBytes(doc));
    for (const Column& column : columns) {
        SCOPED_TRACE(column.words.first().toStdString());
        QList<poppler::Word> found;
        for (const poppler::Word& w : drawn)
            if (w.text.at(0) == column.words.first().at(0))
                found << w;
        std::stable_sort(found.begin(), found.end(), [](const poppler::Word& a, const poppler::Word& b) {
            return std::round(a.yMin) != std::round(b.yMin) ? a.yMin < b.yMin : a.xMin < b.xMin;
        });
        QStringList order;
        for (const poppler::Word& w : found) {
            order << w.text;
            EXPECT_GE(w.xMin, column.left) << w.text.toStdString();
            EXPECT_LE(w.xMax, column.right) << w.text.toStdString();
        }
        EXPECT_EQ(order, column.words);
        EXPECT_GT(found.last().yMin, found.first().yMax); // it wrapped onto lines of its own
    }
}

TEST_F(RendererTest, HeadingsAndNamesBreakBetweenWords)
{
    ReportDocument doc;
    doc.body = [](BlockSink& out) {
        const QStringList labels{"Video/Photography Charges", "Members Contribution", "Annual Day Contribution"};
        RowBlock narrow = PdfHelper::tableHeader(labels, {1, 1, 1});
        for (Cell& c : narrow.cells)
            c.fixedWidth = 62; // narrower than "Contribution" and "Video/Photography" in 9 pt bold
        out.add(narrow);
        RowBlock row = PdfHelper::dataRow({"Video/Photography Charges", "Opening Balance - Bank"}, 0, {1, 1});
        row.cells[0].fixedWidth = 70;
        row.cells[1].fixedWidth = 88; // "Opening Balance" fits, "Opening Balance -" does not
        out.add(row);
    };
    const QList<poppler::Word> words = poppler::words(ReportRenderer::renderToBytes(doc));
    QStringList texts;
    for (const poppler::Word& w : words)
        texts << w.text;
    for (const char* whole : {"Video/", "Photography", "Charges", "Members", "Contribution", "Annual", "Day"})
        EXPECT_TRUE(texts.contains(whole)) << whole << " in: " << texts.join(" | ").toStdString();
    // A dash between blanks stays with the word before it.
    const auto dash = std::find_if(words.begin(), words.end(), [](const poppler::Word& w) { return w.text == u"-"; });
    const auto balance = std::find_if(words.begin(), words.end(), [](const poppler::Word& w) { return w.text == u"Balance"; });
    ASSERT_NE(dash, words.end());
    ASSERT_NE(balance, words.end());
    EXPECT_NEAR(dash->yMin, balance->yMin, 0.5);
}

// An amount wider than its cell keeps it on one line: first in the padding (3 pt
// left a side), then at a smaller size, never below 7.5 pt.
TEST_F(RendererTest, AnAmountTooWideForItsCellUsesThePaddingThenShrinks)
{
    const QString amount = QStringLiteral("12,34,56,789.00");
    auto words = [&](qreal cellWidth) {
        ReportDocument doc;
        doc.body = [&](BlockSink& out) {
            RowBlock row = PdfHelper::dataRow({"Total", amount}, 0, {1, 1});
            row.cells[1].fixedWidth = cellWidth;
            out.add(row);
        };
        return poppler::words(ReportRenderer::renderToBytes(doc));
    };
    auto render = [&](qreal cellWidth) {
        const QList<poppler::Word> all = words(cellWidth);
        const auto it = std::find_if(all.begin(), all.end(), [&](const poppler::Word& w) { return w.text == amount; });
        return it == all.end() ? poppler::Word{} : *it;
    };
    const qreal right = 595.28 - 32;
    const poppler::Word natural = render(400);
    ASSERT_FALSE(natural.text.isEmpty());
    const qreal width = natural.xMax - natural.xMin, height = natural.yMax - natural.yMin;
    EXPECT_NEAR(natural.xMax, right - 6, 0.05);

    const struct {
        qreal cellWidth;
        qreal size;        // pt the amount is drawn at
        qreal rightInset;  // from the cell's right edge
    } cases[] = {
        {width + 12.5, 9, 6},                   // fits within the padding
        {width + 8, 9, 3},                      // takes the padding, 3 pt kept
        {(width - 0.5) * 8.5 / 9 + 6, 8.25, 3}, // a little smaller
        {width * 7.5 / 9 + 6.5, 7.5, 3},        // as small as it gets
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cellWidth);
        const poppler::Word w = render(c.cellWidth);
        ASSERT_EQ(w.text, amount); // on one line
        EXPECT_NEAR((w.yMax - w.yMin) / height * 9, c.size, 0.05);
        EXPECT_NEAR(w.xMax, right - c.rightInset, 0.05);
        EXPECT_GE(w.xMin, right - c.cellWidth + 3 - 0.05);
    }
    // Narrower still: no size keeps it whole, so it keeps its own and breaks.
    for (const poppler::Word& w : words(width * 0.6 + 6)) {
        if (w.text == u"Total")
            continue;
        EXPECT_NE(w.text, amount);
        EXPECT_NEAR((w.yMax - w.yMin) / height * 9, 9, 0.05) << w.text.toStdString();
    }
}

// A row taller than a page starts where it is and goes on over the next
// pages, its cells parted between lines: every word once, in order, at its
// own size, none below the bottom margin; the short cells (the amounts) on
// the first part; the note (or the page header's headings) over each later part.
TEST_F(RendererTest, ARowTallerThanAPageContinuesOnTheNextPages)
{
    struct Case {
        const char* name;
        bool spaced;
        bool note;
    };
    for (const Case& c : {Case{"words", true, true}, Case{"one long word", false, true}, Case{"no note", true, false}}) {
        SCOPED_TRACE(c.name);
        QStringList parts;
        for (int i = 1; i <= 1500; ++i)
            parts << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
        const QString text = parts.join(c.spaced ? QStringLiteral(" ") : QString());
        ReportDocument doc = numberedRows(3, PageFormat::A4Portrait);
        if (c.note)
            doc.continuedNote = TextBlock{{QStringLiteral("(continued)"), pdfStyle(palette::grey, 8)}};
        const auto rows = doc.body;
        doc.body = [&](BlockSink& out) {
            rows(out);
            RowBlock tall = PdfHelper::dataRow({QStringLiteral("Tall"), text, QStringLiteral("4,321.00")}, 3, {1, 3, 2});
            out.add(tall);
            out.add(PdfHelper::dataRow({QStringLiteral("After"), QStringLiteral("x"), QStringLiteral("1.00")}, 4, {1, 3, 2}));
        };
        const QByteArray bytes = ReportRenderer::renderToBytes(doc);
        const QList<poppler::Word> words = poppler::words(bytes);
        const PdfText pdf = PdfText::read(bytes);
        ASSERT_GE(pdf.pageCount, 3);

        QString drawn;
        int amountPage = -1, tallPage = -1, afterPage = -1;
        qreal wordHeight = 0;
        for (const poppler::Word& w : words) {
            if (w.text.startsWith(u'w')) {
                drawn += w.text;
                EXPECT_LE(w.yMax, 841.89 - 32) << w.text.toStdString();
                if (wordHeight == 0)
                    wordHeight = w.yMax - w.yMin;
                EXPECT_NEAR(w.yMax - w.yMin, wordHeight, 0.05) << w.text.toStdString();
            }
            if (w.text == u"4,321.00")
                amountPage = w.page;
            if (w.text == u"Tall")
                tallPage = w.page;
            if (w.text == u"After")
                afterPage = w.page;
        }
        EXPECT_EQ(drawn, parts.join(QString()));
        EXPECT_EQ(amountPage, 0);
        EXPECT_EQ(tallPage, 0);
        EXPECT_EQ(afterPage, pdf.pageCount - 1);
        for (int p = 0; p < pdf.pageCount; ++p) {
            EXPECT_TRUE(pdf.pageContains(p, QStringLiteral("Page %1").arg(p))) << p; // the page header's headings
            EXPECT_EQ(pdf.pageContains(p, QStringLiteral("(continued)")), c.note && p > 0) << p;
        }
    }
}

// Both readers give back what was drawn: poppler through the runs' text,
// MuPDF through the fonts' maps, where a conjunct stands for its whole
// cluster, a syllable drawn out of its order (a sign before its consonant)
// is one glyph that stands for the syllable, and the Latin letters inside
// Malayalam come from the Latin font.
TEST_F(RendererTest, MalayalamCopiesOutInBothReaders)
{
    const QString mupdf = QStandardPaths::findExecutable(QStringLiteral("mutool"));
    if (mupdf.isEmpty())
        GTEST_SKIP() << "mutool (mupdf-tools) is not installed";
    const QStringList texts{
        QString::fromUtf8("സംഭാവന - പള്ളി – North (N)"), QString::fromUtf8("ക്ക ള്ളി ന്ന മ്മ സം ഭാ"),
        QString::fromUtf8("Hall ഓണം gift Zakat"),
        // Signs drawn before their consonant, alone and after conjuncts and a pre-base ra.
        QString::fromUtf8("കെട്ടിടം കേരളം വൈദ്യുതി ക്ഷേത്രം സ്നേഹം പ്രേമം ക്രിസ്തുമസ്"),
        // Two-part signs, as one character and typed as their two parts.
        QString::fromUtf8("കൊടി തോമസ് പൌരൻ പൗരൻ ക്കൊ ") + QStringLiteral(u"\u0D15\u0D46\u0D3E\u0D1F\u0D3F"),
        // Chillus, and Latin between.
        QString::fromUtf8("അവൻ കർമ്മം പാൽ അവൾ കൺ St. ജോർജ് Church 2026")};
    // Past 4096 characters Qt cuts a run of one script; here the cut would fall inside a conjunct.
    QString longText;
    while (longText.size() < 4095)
        longText += QString::fromUtf8("കാ ");
    longText = longText.left(4095) + QString::fromUtf8("ക്ക കാ");
    ReportDocument doc;
    doc.body = [&](BlockSink& out) {
        for (const QString& t : texts) {
            out.add(TextBlock{{t, pdfStyle(palette::ink, 13, true)}});
            out.add(PdfHelper::dataRow({t, QStringLiteral("1.00")}, 0, {4, 1}));
        }
        out.add(TextBlock{{longText, pdfStyle(palette::ink, 9)}});
    };
    const QByteArray bytes = ReportRenderer::renderToBytes(doc);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QProcess p;
    p.start(mupdf, {QStringLiteral("draw"), QStringLiteral("-F"), QStringLiteral("txt"), QStringLiteral("-o"),
                    QStringLiteral("-"), path});
    ASSERT_TRUE(p.waitForFinished());
    const QStringList read = {QString::fromUtf8(p.readAllStandardOutput()), poppler::text(bytes)};
    ASSERT_FALSE(read[0].contains(QChar::ReplacementCharacter)) << read[0].toStdString();
    for (int reader = 0; reader < 2; ++reader) {
        QStringList lines = read[reader].split(u'\n');
        for (QString& l : lines)
            l = l.simplified();
        for (const QString& t : texts)
            EXPECT_GE(lines.count(t) + lines.count(t + QStringLiteral(" 1.00")), 2)
                << (reader ? "poppler: " : "MuPDF: ") << t.toStdString() << " in\n" << read[reader].toStdString();
        EXPECT_TRUE(PdfText::squeezed(read[reader]).contains(PdfText::squeezed(longText))) << reader;
    }
}

TEST_F(RendererTest, BlockTallerThanAPageWithoutLinesToPartIsAnError)
{
    ReportDocument doc;
    doc.body = [](BlockSink& out) {
        out.add(SpaceBlock{10});
        RowBlock bar{{Cell{1, 0, {}, {}, QColor(Qt::red), 2000}}, {}};
        bar.source = QStringLiteral("Voucher 1001 of 15/04/2026");
        out.add(bar);
    };
    try {
        ReportRenderer::renderToBytes(doc);
        FAIL() << "rendered";
    } catch (const ReportLayoutError& e) {
        EXPECT_STREQ(e.what(), "Voucher 1001 of 15/04/2026 cannot be printed: a line of it is taller than a page.");
    }
}

// Long bodies are laid out on several threads a batch at a time and drawn in
// order. Rows of Malayalam are laid out again where they are drawn and keep
// their place; the bytes do not depend on which thread laid out what.
TEST_F(RendererTest, LongBodyKeepsItsOrderAndItsBytes)
{
    constexpr int count = 2500;
    const QString name = QString::fromUtf8("തോമസ്");
    auto cell = [&](int i) { return i % 97 == 0 ? name + QString::number(i) : QStringLiteral("%1.00").arg(i); };
    ReportDocument doc = numberedRows(0, PageFormat::A4Portrait);
    doc.body = [&](BlockSink& out) {
        for (int i = 0; i < count; ++i)
            out.add(PdfHelper::dataRow({QStringLiteral("Row %1").arg(i), cell(i)}, i, {1, 2}));
    };
    auto withoutDate = [](QByteArray pdf) {
        const qsizetype at = pdf.indexOf("/CreationDate (D:");
        return at < 0 ? pdf : pdf.remove(at, pdf.indexOf(')', at) - at);
    };
    const QByteArray bytes = ReportRenderer::renderToBytes(doc);
    EXPECT_EQ(withoutDate(bytes), withoutDate(ReportRenderer::renderToBytes(doc)));
    const QString text = PdfText::squeezed(poppler::text(bytes));
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        at = text.indexOf(PdfText::squeezed(QStringLiteral("Row %1 ").arg(i) + cell(i)), at);
        ASSERT_GE(at, 0) << "row " << i;
    }
}

// Whatever stops a long body part way, the rendering ends with it (the first
// in the body's order), and nothing waits for the rest of the body.
TEST_F(RendererTest, AFailurePartWayThroughALongBodyEndsTheRendering)
{
    struct Case {
        const char* name;
        int tooTallAt; // -1: none
        int throwAt;   // -1: none
        bool layoutError;
    };
    for (const Case& c : {Case{"body throws", -1, 1500, false}, Case{"block too tall", 1500, -1, true},
                          Case{"too tall, then the body throws", 1500, 1800, true}, Case{"too tall at once", 0, -1, true}}) {
        ReportDocument doc = numberedRows(0, PageFormat::A4Portrait);
        int produced = 0;
        doc.body = [&](BlockSink& out) {
            for (int i = 0; i < 100000; ++i, ++produced) {
                if (i == c.throwAt)
                    throw std::runtime_error("the rows ended early");
                if (i == c.tooTallAt)
                    out.add(RowBlock{{Cell{1, 0, {}, {}, QColor(Qt::red), 2000}}, {}});
                out.add(PdfHelper::dataRow({QStringLiteral("Row %1").arg(i), QStringLiteral("x")}, i, {1, 2}));
            }
        };
        if (c.layoutError)
            EXPECT_THROW(ReportRenderer::renderToBytes(doc), ReportLayoutError) << c.name;
        else
            EXPECT_THROW(
                {
                    try {
                        ReportRenderer::renderToBytes(doc);
                    } catch (const std::runtime_error& e) {
                        EXPECT_STREQ(e.what(), "the rows ended early");
                        throw;
                    }
                },
                std::runtime_error)
                << c.name;
        EXPECT_LT(produced, 100000) << c.name; // the body was stopped, not run to its end
    }
}

TEST_F(RendererTest, ExplicitPageBreakStartsANewPageButNeverABlankOne)
{
    ReportDocument doc;
    doc.body = [](BlockSink& out) {
        out.add(PageBreakBlock{}); // nothing on the page yet: no blank page
        out.add(TextBlock{{QStringLiteral("first"), pdfStyle(palette::ink, 9)}});
        out.add(PageBreakBlock{});
        out.add(TextBlock{{QStringLiteral("second"), pdfStyle(palette::ink, 9)}});
    };
    const PdfText pdf = PdfText::read(ReportRenderer::renderToBytes(doc));
    ASSERT_EQ(pdf.pageCount, 2);
    EXPECT_TRUE(pdf.pageContains(0, QStringLiteral("first")));
    EXPECT_TRUE(pdf.pageContains(1, QStringLiteral("second")));
}

} // namespace

namespace {

TEST_F(RendererTest, CaptionNeverStaysAloneAtTheFootOfAPage)
{
    // Find how many rows fill the first page, then put a band where the last one would go.
    const int perPage = [] {
        for (int n = 10;; ++n)
            if (PdfText::read(ReportRenderer::renderToBytes(numberedRows(n + 1, PageFormat::A4Portrait))).pageCount > 1)
                return n;
    }();
    ReportDocument doc = numberedRows(0, PageFormat::A4Portrait);
    doc.body = [perPage](BlockSink& out) {
        for (int i = 0; i < perPage - 1; ++i)
            out.add(PdfHelper::dataRow({QStringLiteral("Row %1").arg(i), "x"}, i, {1, 2}));
        out.add(PdfHelper::band("Caption Band"));
        out.add(PdfHelper::dataRow({"Following", "y"}, 0, {1, 2}));
    };
    const PdfText pdf = PdfText::read(ReportRenderer::renderToBytes(doc));
    ASSERT_EQ(pdf.pageCount, 2);
    EXPECT_FALSE(pdf.pageContains(0, "Caption Band"));
    EXPECT_TRUE(pdf.pageContains(1, "Caption Band"));
    EXPECT_TRUE(pdf.pageContains(1, "Following"));
}

// Two A5 pages to a sheet: each page's lines are drawn on its own half, in
// their cells and order, the right half's as far along as the half.
TEST_F(RendererTest, TwoUpPagesKeepTheirLinesInTheirHalf)
{
    ReportDocument doc;
    doc.format = PageFormat::A5Portrait;
    doc.margins = Margins::all(28);
    doc.twoPerSheet = true;
    const QStringList pages{"left", "right", "third"};
    doc.body = [&](BlockSink& out) {
        for (qsizetype p = 0; p < pages.size(); ++p) {
            if (p > 0)
                out.add(PageBreakBlock{});
            out.add(TextBlock{{pages[p] + QStringLiteral("Title"), pdfStyle(palette::ink, 14, true), Align::Center}});
            out.add(PdfHelper::dataRow({pages[p] + QStringLiteral("First"), pages[p] + QStringLiteral("Second")}, 0, {1, 1}));
        }
    };
    const QList<poppler::Word> drawn = poppler::words(ReportRenderer::renderToBytes(doc));
    const qreal half = 841.89 / 2, inner = half - 2 * 28;
    const struct {
        QString word;
        int sheet;
        qreal left, right; // on the sheet
    } cases[] = {
        {"leftTitle", 0, 28, 28 + inner},           {"leftFirst", 0, 28, 28 + inner / 2},
        {"leftSecond", 0, 28 + inner / 2, 28 + inner}, {"rightTitle", 0, half + 28, half + 28 + inner},
        {"rightFirst", 0, half + 28, half + 28 + inner / 2}, {"rightSecond", 0, half + 28 + inner / 2, half + 28 + inner},
        {"thirdFirst", 1, 28, 28 + inner / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        const auto found = std::find_if(drawn.begin(), drawn.end(), [&](const poppler::Word& w) { return w.text == c.word; });
        ASSERT_NE(found, drawn.end());
        EXPECT_EQ(found->page, c.sheet);
        EXPECT_GE(found->xMin, c.left);
        EXPECT_LE(found->xMax, c.right);
    }
}

} // namespace
