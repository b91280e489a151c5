#include "pdf/two_up_canvas.h"

namespace report {

TwoUpCanvas::TwoUpCanvas(PageCanvas& sheet, QSizeF sheetSize, QColor cutLineColor)
    : m_sheet(sheet), m_sheetSize(sheetSize), m_cutLineColor(cutLineColor)
{
    drawCutLine();
}

void TwoUpCanvas::drawCutLine()
{
    const qreal x = m_sheetSize.width() / 2;
    m_sheet.dashedLine(QPointF(x, 12), QPointF(x, m_sheetSize.height() - 12), m_cutLineColor, 0.5);
}

void TwoUpCanvas::fillRect(const QRectF& rect, const QColor& color) { m_sheet.fillRect(rect.translated(shift()), color); }

void TwoUpCanvas::roundedRect(const QRectF& rect, qreal radius, const std::optional<QColor>& fill,
                              const std::optional<QColor>& border, qreal borderWidth)
{
    m_sheet.roundedRect(rect.translated(shift()), radius, fill, border, borderWidth);
}

void TwoUpCanvas::glyphs(const QRawFont& font, QRgb color, const quint32* glyphs, const QPointF* positions,
                         qsizetype count, QStringView text, bool complexText, const GlyphText* glyphTexts)
{
    m_positions.resize(count);
    for (qsizetype i = 0; i < count; ++i)
        m_positions[i] = positions[i] + shift();
    m_sheet.glyphs(font, color, glyphs, m_positions.constData(), count, text, complexText, glyphTexts);
}

void TwoUpCanvas::turnedGlyphs(const QRawFont& font, QRgb color, const quint32* glyphs, const qreal* offsets,
                               qsizetype count, QStringView text, QPointF origin, qreal degrees)
{
    m_sheet.turnedGlyphs(font, color, glyphs, offsets, count, text, origin + shift(), degrees);
}

void TwoUpCanvas::dashedLine(QPointF from, QPointF to, const QColor& color, qreal width)
{
    m_sheet.dashedLine(from + shift(), to + shift(), color, width);
}

void TwoUpCanvas::newPage()
{
    if (!m_onRight) {
        m_onRight = true;
        return;
    }
    m_onRight = false;
    m_sheet.newPage();
    drawCutLine();
}

void TwoUpCanvas::finish() { m_sheet.finish(); }

} // namespace report
