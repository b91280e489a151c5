#pragma once

#include "page_canvas.h"

#include <QList>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

class QIODevice;

namespace report {

// Pages drawn with QPainter on QPdfWriter: the way for documents whose fonts
// PdfCanvas cannot embed (fonts without TrueType outlines, such as the
// standard font's usual stand-ins).
class PainterPageCanvas : public PageCanvas {
public:
    PainterPageCanvas(QIODevice& out, bool landscape, const QString& title);

    void fillRect(const QRectF& rect, const QColor& color) override;
    void roundedRect(const QRectF& rect, qreal radius, const std::optional<QColor>& fill,
                     const std::optional<QColor>& border, qreal borderWidth) override;
    void glyphs(const QRawFont& font, QRgb color, const quint32* glyphs, const QPointF* positions, qsizetype count,
                QStringView text, bool complexText) override;
    void newPage() override;
    void finish() override;

private:
    // The glyphs of one font and colour on the current page, drawn as one glyph
    // run when the page ends: the PDF engine's cost is per call far more than per glyph.
    struct GlyphBatch {
        QRawFont font;
        QRgb color = 0;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    void flushText();

    QPdfWriter m_writer;
    QPainter m_painter;
    std::vector<GlyphBatch> m_batches;
};

} // namespace report
