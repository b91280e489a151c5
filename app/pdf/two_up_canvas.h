#pragma once

#include "pdf/page_canvas.h"

#include <QColor>
#include <QList>
#include <QSizeF>

namespace report {

// Lays logical pages two to a sheet of `sheet`, the second beside the first,
// with a dashed cut line of `cutLineColor` between them down the middle of
// every sheet.
class TwoUpCanvas : public PageCanvas {
public:
    TwoUpCanvas(PageCanvas& sheet, QSizeF sheetSize, QColor cutLineColor);

    void fillRect(const QRectF& rect, const QColor& color) override;
    void roundedRect(const QRectF& rect, qreal radius, const std::optional<QColor>& fill,
                     const std::optional<QColor>& border, qreal borderWidth) override;
    void glyphs(const QRawFont& font, QRgb color, const quint32* glyphs, const QPointF* positions, qsizetype count,
                QStringView text, bool complexText, const GlyphText* glyphTexts = nullptr) override;
    void turnedGlyphs(const QRawFont& font, QRgb color, const quint32* glyphs, const qreal* offsets, qsizetype count,
                      QStringView text, QPointF origin, qreal degrees) override;
    void dashedLine(QPointF from, QPointF to, const QColor& color, qreal width) override;
    void newPage() override;
    void finish() override;

private:
    QPointF shift() const { return {m_onRight ? m_sheetSize.width() / 2 : 0, 0}; }
    void drawCutLine();

    PageCanvas& m_sheet;
    QSizeF m_sheetSize;
    QColor m_cutLineColor;
    bool m_onRight = false;
    QList<QPointF> m_positions;
};

} // namespace report
