#include "pdf_text.h"
#include "report_fonts.h"
#include "report_renderer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

const QString malayalamName = QString::fromUtf8("തോമസ് വർഗീസ്");

class PdfCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        loadFontsFrom(QStringLiteral(":/fonts/NotoSans-Regular.ttf"), QStringLiteral(":/fonts/NotoSans-Bold.ttf"));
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

    static QString popplerText(const QByteArray& pdf)
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("t.pdf")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        file.close();
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file.fileName(), QStringLiteral("-")});
        if (!p.waitForFinished() || p.exitCode() != 0)
            return QStringLiteral("<pdftotext failed>");
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(PdfCanvasTest, TextOfSeveralColoursFontsAndSizesReadsBackInOrder)
{
    const QByteArray bytes = ReportRenderer::renderToBytes(mixedRow());
    const PdfText pdf = PdfText::read(bytes);
    ASSERT_EQ(pdf.pageCount, 1);
    EXPECT_TRUE(pdf.pageContains(0, QStringLiteral("Opening balance 4,33,592.00 Total 9,46,342.00")));
    const QString poppler = PdfText::squeezed(popplerText(bytes));
    EXPECT_TRUE(poppler.contains(QStringLiteral("Openingbalance4,33,592.00Total9,46,342.00"))) << poppler.toStdString();
    EXPECT_TRUE(bytes.contains("NotoSans-Bold"));
    EXPECT_TRUE(bytes.contains("NotoSans-Regular"));
    EXPECT_TRUE(bytes.contains("/ToUnicode"));
}

TEST_F(PdfCanvasTest, MalayalamNameIsEmbeddedAndReadsBackWhole)
{
    const QByteArray bytes = ReportRenderer::renderToBytes(mixedRow());
    EXPECT_TRUE(bytes.contains("NotoSansMalayalam"));
    const PdfText pdf = PdfText::read(bytes);
    EXPECT_TRUE(pdf.pageContains(0, malayalamName + QStringLiteral(" (Donor 7)"))) << pdf.pages.value(0).toStdString();
    EXPECT_TRUE(PdfText::squeezed(popplerText(bytes)).contains(PdfText::squeezed(malayalamName)))
        << popplerText(bytes).toStdString();
}

// The standard font has no TrueType outlines here: the document is drawn again by
// Qt's engine, and the file holds that one document only.
TEST_F(PdfCanvasTest, StandardFontDocumentIsWrittenOnceIntoAFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("standard.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ReportRenderer::render(mixedRow(FontFace::Standard), file, QStringLiteral("Standard"));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(bytes.count("%%EOF"), 1);
    const PdfText pdf = PdfText::read(bytes);
    ASSERT_EQ(pdf.pageCount, 1);
    EXPECT_TRUE(pdf.pageContains(0, QStringLiteral("Opening balance 4,33,592.00")));
}

} // namespace
