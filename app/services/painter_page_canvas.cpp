#include "painter_page_canvas.h"

#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>

namespace report {

PainterPageCanvas::PainterPageCanvas(QIODevice& out, bool landscape, const QString& title) : m_writer(&out)
{
    m_writer.setResolution(72); // one device unit is one point
    m_writer.setCreator(QStringLiteral("Tandrel Plus"));
    m_writer.setTitle(title);
    const QPageLayout layout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0));
    if (!m_writer.setPageLayout(layout))
        throw std::runtime_error("Could not set up the PDF page.");
    if (!m_painter.begin(&m_writer))
        throw std::runtime_error("Could not start writing the PDF.");
}

void PainterPageCanvas::fillRect(const QRectF& rect, const QColor& color) { m_painter.fillRect(rect, color); }

void PainterPageCanvas::roundedRect(const QRectF& rect, qreal radius, const std::optional<QColor>& fill,
                                    const std::optional<QColor>& border, qreal borderWidth)
{
    m_painter.save();
    if (border && borderWidth > 0)
        m_painter.setPen(QPen(*border, borderWidth));
    else
        m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
    m_painter.drawRoundedRect(rect, radius, radius);
    m_painter.restore();
}

void PainterPageCanvas::glyphs(const QRawFont& font, QRgb color, const quint32* glyphs, const QPointF* positions,
                               qsizetype count, QStringView, bool)
{
    GlyphBatch* batch = nullptr;
    for (GlyphBatch& b : m_batches)
        if (b.font == font && b.color == color)
            batch = &b;
    if (!batch) {
        m_batches.push_back(GlyphBatch{font, color, {}, {}});
        batch = &m_batches.back();
    }
    for (qsizetype i = 0; i < count; ++i) {
        batch->glyphs << glyphs[i];
        batch->positions << positions[i];
    }
}

void PainterPageCanvas::flushText()
{
    for (GlyphBatch& b : m_batches) {
        if (b.glyphs.isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(b.font);
        run.setGlyphIndexes(b.glyphs);
        run.setPositions(b.positions);
        m_painter.setPen(QColor::fromRgba(b.color));
        m_painter.drawGlyphRun(QPointF(0, 0), run);
        b.glyphs.clear();
        b.positions.clear();
    }
}

void PainterPageCanvas::newPage()
{
    flushText();
    if (!m_writer.newPage())
        throw std::runtime_error("Could not start a new PDF page.");
}

void PainterPageCanvas::finish()
{
    flushText();
    m_painter.end();
}

} // namespace report
