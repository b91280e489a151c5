#include "fonts/app_fonts.h"
#include "pdf/pdf_canvas.h"
#include "pdf/report_fonts.h"
#include "pdf/report_renderer.h"
#include "pdf/text_shaper.h"
#include "pdf_text.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

const QString malayalamName = QString::fromUtf8("തോമസ് വർഗീസ്");

class PdfCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppFonts::loadReportFonts();
    }

    static Cell cell(const QString& text, const TextStyle& style)
    {
        Cell c;
        c.paragraphs << Paragraph{text, style};
        return c;
    }

    // One row whose cells change colour, weight and face, and a box around a Malayalam name.
    static ReportDocument mixedRow(FontFace face = FontFace::Report)
    {
        ReportDocument doc;
        doc.body = [face](BlockSink& out) {
            TextStyle red = pdfStyle(QColor(0xC6, 0x28, 0x28), 9, true);
            TextStyle green = pdfStyle(QColor(0x2E, 0x7D, 0x32), 9);
            red.face = green.face = face;
            out.add(RowBlock{{cell(QStringLiteral("Opening balance"), red), cell(QStringLiteral("4,33,592.00"), green),
                              cell(QStringLiteral("Total 9,46,342.00"), pdfStyle(Qt::black, 12, true))},
                             QColor(0xE0, 0xF2, 0xF1)});
            BoxBlock box;
            box.content = RowBlock{{cell(malayalamName + QStringLiteral(" (Donor 7)"), pdfStyle(Qt::black, 10))}, {}};
            box.fill = QColor(0xFA, 0xFA, 0xFA);
            box.borderColor = QColor(0x00, 0x69, 0x5C);
            box.borderWidth = 1;
            box.radius = 6;
            out.add(box);
        };
        return doc;
    }

};

// Collects what Qt warns about while it lives.
class WarningLog {
public:
    WarningLog() { s_lines.clear(); m_previous = qInstallMessageHandler(&WarningLog::note); }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    QString text() const { return s_lines.join(u'\n'); }

private:
    static void note(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines << message; }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

TEST_F(PdfCanvasTest, TextOfSeveralColoursFontsAndSizesReadsBackInOrder)
{
    const QByteArray bytes = ReportRenderer::renderToBytes(mixedRow());
    const PdfText pdf = PdfText::read(bytes);
    ASSERT_EQ(pdf.pageCount, 1);
    EXPECT_TRUE(pdf.pageContains(0, QStringLiteral("Opening balance 4,33,592.00 Total 9,46,342.00")));
    const QString poppler = PdfText::squeezed(poppler::text(bytes));
    EXPECT_TRUE(poppler.contains(QStringLiteral("Openingbalance4,33,592.00Total9,46,342.00"))) << poppler.toStdString();
    EXPECT_TRUE(bytes.contains("NotoSans-Bold"));
    EXPECT_TRUE(bytes.contains("NotoSans-Regular"));
    EXPECT_TRUE(bytes.contains("/ToUnicode"));
}

TEST_F(PdfCanvasTest, MalayalamNameIsShapedWithTheMalayalamFontAndReadsBackWhole)
{
    WarningLog warnings;
    const QByteArray bytes = ReportRenderer::renderToBytes(mixedRow());
    EXPECT_FALSE(warnings.text().contains(QStringLiteral("OpenType support missing"))) << warnings.text().toStdString();
    EXPECT_TRUE(bytes.contains("NotoSansMalayalam"));
    const PdfText pdf = PdfText::read(bytes);
    EXPECT_TRUE(pdf.pageContains(0, malayalamName + QStringLiteral(" (Donor 7)"))) << pdf.pages.value(0).toStdString();
    EXPECT_TRUE(PdfText::squeezed(poppler::text(bytes)).contains(PdfText::squeezed(malayalamName)))
        << poppler::text(bytes).toStdString();
}

// Positions and the PDF's widths come from the same advances: the only
// corrections inside a TJ are the font's kerning, which the pen also applies.
TEST_F(PdfCanvasTest, PlainTextNeedsNoCorrectionsBesideItsKerning)
{
    ReportDocument doc;
    doc.body = [](BlockSink& out) {
        for (const TextStyle& style : {pdfStyle(Qt::black, 9), pdfStyle(Qt::black, 13, true)}) {
            TextStyle standard = style;
            standard.face = FontFace::Standard;
            for (const TextStyle& s : {style, standard})
                out.add(RowBlock{{cell(QStringLiteral("Tessa"), s), cell(QStringLiteral("Video/Photography Charges"), s),
                                  cell(QStringLiteral("4,33,592.00 WAVE"), s)},
                                 {}});
        }
    };
    const QByteArray bytes = ReportRenderer::renderToBytes(doc);
    static const QRegularExpression tj(QStringLiteral(R"(\[(.*?)\] TJ)"));
    static const QRegularExpression number(QStringLiteral(R"(>(-?[\d.]+)<)"));
    QStringList corrections, tiny;
    for (const QByteArray& content : PdfText::pageContents(bytes))
        for (auto t = tj.globalMatch(QString::fromLatin1(content)); t.hasNext();)
            for (auto n = number.globalMatch(t.next().captured(1)); n.hasNext();) {
                corrections << n.next().captured(1);
                if (std::abs(corrections.last().toDouble()) < 2)
                    tiny << corrections.last();
            }
    EXPECT_TRUE(tiny.isEmpty()) << tiny.size() << " corrections under 2/1000 em: " << tiny.join(' ').toStdString();
    EXPECT_FALSE(corrections.isEmpty()); // the kerning is there

    // "Tessa" at 9 pt: 23.71 pt by advances alone, 23.12 pt kerned.
    const QList<poppler::Word> words = poppler::words(bytes);
    const auto tessa = std::find_if(words.begin(), words.end(), [](const poppler::Word& w) { return w.text == u"Tessa"; });
    ASSERT_NE(tessa, words.end());
    EXPECT_NEAR(tessa->xMax - tessa->xMin, 23.12, 0.01);
}

// Both faces come from the program's own font files, whatever the system calls
// Helvetica (often a font without TrueType outlines), and are embedded as subsets.
TEST_F(PdfCanvasTest, EveryFontIsEmbeddedAsASubsetOfTheProgramsOwnFiles)
{
    const struct {
        FontFace face;
        QStringList families;
    } cases[] = {
        {FontFace::Report, {"NotoSans-Regular", "NotoSans-Bold", "NotoSansMalayalam-Regular"}},
        {FontFace::Standard, {"LiberationSans-Regular", "LiberationSans-Bold", "NotoSansMalayalam-Regular"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.face));
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("fonts.pdf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ReportRenderer::render(mixedRow(c.face), file, QStringLiteral("Fonts"));
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes.count("%%EOF"), 1);
        const PdfText pdf = PdfText::read(bytes);
        ASSERT_EQ(pdf.pageCount, 1);
        EXPECT_NEAR(pdf.pageSizes[0].width(), 595.28, 0.01);
        EXPECT_NEAR(pdf.pageSizes[0].height(), 841.89, 0.01);
        EXPECT_TRUE(pdf.pageContains(0, QStringLiteral("Opening balance 4,33,592.00")));

        QStringList names;
        for (const poppler::FontInfo& f : poppler::fonts(bytes)) {
            EXPECT_EQ(f.type, "CID TrueType") << f.name.toStdString();
            EXPECT_TRUE(f.embedded && f.subset && f.unicode) << f.name.toStdString();
            names << f.name.section(u'+', 1);
        }
        for (const QString& family : c.families)
            EXPECT_TRUE(names.contains(family)) << family.toStdString() << " in " << names.join(' ').toStdString();
    }
}

// A system fallback without TrueType outlines (a CFF font, as the Type 1
// stand-ins are) cannot be embedded: its glyphs become filled shapes, marked
// with the text they stand for, and the report still comes out.
TEST_F(PdfCanvasTest, GlyphsOfAFontWithoutTrueTypeOutlinesAreDrawnAsShapes)
{
    const QRawFont cff(QStringLiteral("/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf"), 24);
    if (!cff.isValid())
        GTEST_SKIP() << "needs fonts-urw-base35 (scripts/install-deps)";
    ASSERT_FALSE(pdf::EmbeddedFont::embeddable(cff));
    const QString text = QStringLiteral("Tessa");
    const QList<quint32> glyphs = cff.glyphIndexesForString(text);
    QList<QPointF> positions;
    qreal x = 100;
    for (const QPointF& advance : cff.advancesForGlyphIndexes(glyphs)) {
        positions << QPointF(x, 200);
        x += advance.x();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    PdfCanvas canvas(buffer, QSizeF(595.28, 841.89), QStringLiteral("Outlines"));
    canvas.glyphs(cff, qRgb(0, 0, 0), glyphs.constData(), positions.constData(), glyphs.size(), text, false);
    canvas.finish();
    buffer.close();

    EXPECT_TRUE(poppler::fonts(bytes).isEmpty());
    const QList<QByteArray> contents = PdfText::pageContents(bytes);
    ASSERT_EQ(contents.size(), 1);
    EXPECT_TRUE(contents[0].contains("/ActualText " + pdf::utf16Hex(text)));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&in);
    const QImage page = doc.render(0, QSize(595, 842));
    int ink = 0;
    for (int yy = 170; yy < 210; ++yy)
        for (int xx = 95; xx < int(x) + 5; ++xx)
            ink += qGray(page.pixel(xx, yy)) < 128;
    EXPECT_GT(ink, 100); // the word is drawn where its glyphs were placed
}

// A syllable drawn out of its reading order becomes one glyph made of its
// glyphs: drawn, it covers what they cover, where they were placed.
TEST_F(PdfCanvasTest, SyllableDrawnAsOneLooksLikeItsGlyphs)
{
    QImage device(1, 1, QImage::Format_ARGB32); // 72 dpi: one unit is one point
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    TextShaper shaper(currentFonts(), &device);
    const std::vector<TextShaper::Line> lines =
        shaper.wrap(QString::fromUtf8("കേരളം ക്ഷേത്രം കൊ പ്രേ ക്കൈ"), pdfStyle(Qt::black, 24), 500);
    ASSERT_EQ(lines.size(), 1u);
    int drawnAsOne = 0;
    for (const TextShaper::GlyphPart& part : lines[0].parts)
        for (const GlyphText& t : part.texts)
            drawnAsOne += t.drawnAsOne > 1;
    EXPECT_EQ(drawnAsOne, 6);

    // The line as one glyph per syllable on the first page, glyph by glyph on the second.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    PdfCanvas canvas(buffer, QSizeF(595.28, 200), QStringLiteral("Syllables"));
    for (bool asOne : {true, false}) {
        for (const TextShaper::GlyphPart& part : lines[0].parts) {
            QList<QPointF> positions;
            for (const QPointF& p : part.positions)
                positions << p + QPointF(20, 100);
            canvas.glyphs(shaper.rawFont(part.font), qRgb(0, 0, 0), part.glyphs.constData(), positions.constData(),
                          part.glyphs.size(), lines[0].text, true, asOne ? part.texts.data() : nullptr);
        }
        canvas.newPage();
    }
    canvas.finish();
    buffer.close();

    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&in);
    ASSERT_EQ(doc.pageCount(), 3);
    const QSize size(2381, 800); // 4 pixels a point
    const QImage asOne = doc.render(0, size), apart = doc.render(1, size);
    // Black text on a clear page: a pixel's alpha is how much ink it holds.
    int ink = 0, unlike = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int a = qAlpha(asOne.pixel(x, y)), b = qAlpha(apart.pixel(x, y));
            ink += b > 128;
            unlike += std::abs(a - b) > 96;
        }
    EXPECT_GT(ink, 20000);
    EXPECT_LT(unlike, ink / 200) << unlike << " of " << ink;
}

} // namespace
