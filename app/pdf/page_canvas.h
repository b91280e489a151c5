#pragma once

#include <QColor>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <optional>

namespace report {

// What a glyph of shaped text reads as when copied out: a character, a
// conjunct its whole cluster, or nothing (a second piece of one sign). A
// syllable whose glyphs are drawn out of its reading order (a vowel sign
// before its consonant) is drawn as one: its first glyph counts its glyphs in
// `drawnAsOne` and carries the syllable's text, the others count 0.
struct GlyphText {
    QString text;
    int drawnAsOne = 1;
};

// What the report renderer draws on a page: filled rectangles, rounded
// boxes and positioned glyphs. Coordinates are points from the page's top left.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;
    virtual void fillRect(const QRectF& rect, const QColor& color) = 0;
    // The border (when given) is centred on `rect`'s edge.
    virtual void roundedRect(const QRectF& rect, qreal radius, const std::optional<QColor>& fill,
                             const std::optional<QColor>& border, qreal borderWidth) = 0;
    // Glyphs of one font in one colour at absolute positions (on their baselines).
    // `text` is what they read as; `complexText` says glyphs and characters do not
    // correspond one to one (the text then belongs to the whole run), and
    // `glyphTexts`, when given, what each glyph stands for.
    virtual void glyphs(const QRawFont& font, QRgb color, const quint32* glyphs, const QPointF* positions,
                        qsizetype count, QStringView text, bool complexText,
                        const GlyphText* glyphTexts = nullptr) = 0;
    // Glyphs along a baseline that starts at `origin` and is turned by `degrees`
    // counter-clockwise; `offsets` are the glyphs' distances along it.
    virtual void turnedGlyphs(const QRawFont& font, QRgb color, const quint32* glyphs, const qreal* offsets,
                              qsizetype count, QStringView text, QPointF origin, qreal degrees) = 0;
    // A dashed line, for cutting along.
    virtual void dashedLine(QPointF from, QPointF to, const QColor& color, qreal width) = 0;
    virtual void newPage() = 0;
    virtual void finish() = 0;
};

} // namespace report
