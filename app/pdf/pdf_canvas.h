#pragma once

#include "pdf/page_canvas.h"
#include "pdf/pdf_deflate_thread.h"
#include "pdf/pdf_font_embedder.h"
#include "pdf/pdf_object_writer.h"

#include <QByteArray>
#include <QSizeF>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

namespace report {

// Writes report pages straight into a PDF: one content stream per page
// (shapes first, text on top, text as one TJ per run of glyph ids), written
// with its page object as soon as the page is done, fonts and the page tree
// at the end. Glyphs of a font without TrueType outlines (a system fallback
// for a rare character) are drawn as filled outlines, marked with their text.
class PdfCanvas : public PageCanvas {
public:
    PdfCanvas(QIODevice& out, QSizeF pageSize, const QString& title);
    ~PdfCanvas() override;

    void fillRect(const QRectF& rect, const QColor& color) override;
    void roundedRect(const QRectF& rect, qreal radius, const std::optional<QColor>& fill,
                     const std::optional<QColor>& border, qreal borderWidth) override;
    void glyphs(const QRawFont& font, QRgb color, const quint32* glyphs, const QPointF* positions, qsizetype count,
                QStringView text, bool complexText, const GlyphText* glyphTexts = nullptr) override;
    void turnedGlyphs(const QRawFont& font, QRgb color, const quint32* glyphs, const qreal* offsets, qsizetype count,
                      QStringView text, QPointF origin, qreal degrees) override;
    void dashedLine(QPointF from, QPointF to, const QColor& color, qreal width) override;
    // Plain glyphs (one per character of `text`) on one baseline at page
    // height `y`, their operators made ahead: `start` is "1 0 0 1 x " (x of
    // the line's origin), `textArray` the TJ array by pdf::appendTextArray
    // with the font's widths at its size. The same bytes as glyphs() with
    // their positions; false, with nothing drawn, when the font is not embedded.
    bool plainGlyphs(const QRawFont& font, QRgb color, const quint32* glyphs, qsizetype count, QStringView text,
                     std::string_view start, qreal y, std::string_view textArray);
    void newPage() override;
    void finish() override;

private:
    struct FontUse {
        QRawFont raw;
        pdf::EmbeddedFont* font; // null: drawn as outlines
    };
    pdf::EmbeddedFont* fontFor(const QRawFont& raw); // null: not embeddable
    void outlineGlyphs(const QRawFont& raw, QRgb color, const quint32* glyphs, const QPointF* positions,
                       qsizetype count, QStringView text);
    void selectTextFont(pdf::EmbeddedFont& font, qreal size, QRgb color);
    // The glyph of `font` that draws these glyphs as placed, as one; none when the font has no room.
    std::optional<quint32> drawnAsOne(pdf::EmbeddedFont& font, qreal size, const quint32* glyphs,
                                      const QPointF* positions, qsizetype count, const QString& text);
    // One TJ for each stretch of glyphs on one baseline.
    void writeGlyphLines(const pdf::EmbeddedFont& font, qreal size, const quint32* glyphs, const QPointF* positions,
                         qsizetype count);
    void writePage();
    void writeCompressedPage(); // the oldest page compressed meanwhile, if any
    void writePageObject(int page, int contents);
    void moveTo(std::string& out, qreal x, qreal y);
    qreal pdfY(qreal y) const { return m_pageSize.height() - y; }

    pdf::ObjectWriter m_writer;
    QSizeF m_pageSize;
    QString m_title;
    int m_catalog = 0, m_pages = 0, m_info = 0, m_resources = 0;
    std::vector<int> m_pageObjects;
    std::vector<std::unique_ptr<pdf::EmbeddedFont>> m_fonts;
    std::vector<std::pair<QByteArray, pdf::EmbeddedFont*>> m_fontsByKey;
    std::vector<FontUse> m_recent; // QRawFont → font, looked up per run
    // This page's contents so far: shapes, then text drawn over them.
    std::string m_shapes;
    std::string m_text;
    // Shaped text's glyphs as drawn, syllables drawn as one glyph among them.
    std::vector<quint32> m_drawnGlyphs;
    std::vector<QPointF> m_drawnPositions;
    pdf::EmbeddedFont* m_textFont = nullptr;
    qreal m_textSize = -1;
    QRgb m_textColor = 0;
    bool m_textColorSet = false;
    bool m_finished = false;
    // The pages last done, compressed two at once while the next are laid
    // out; written in their order before anything else, so the file is as if
    // it had been written at once.
    static constexpr size_t compressorCount = 2;
    std::array<pdf::DeflateThread, compressorCount> m_compressors;
    struct Compressing {
        int page = 0;
        int contents = 0;
        size_t compressor = 0;
    };
    std::deque<Compressing> m_compressing; // oldest first
    size_t m_nextCompressor = 0;
};

} // namespace report
