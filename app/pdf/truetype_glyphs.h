#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace report::pdf {

// The outlines of a TrueType font, its glyf table read through loca: each
// glyph's bytes, its box and, for a composite glyph, the glyphs it draws.
class TrueTypeGlyphs {
public:
    TrueTypeGlyphs(QByteArray glyf, QByteArray loca, bool longLoca, int count);

    int count() const { return m_count; }
    // Empty for a glyph that draws nothing (a blank) or lies outside the table.
    QByteArrayView data(int glyph) const;
    // The glyphs a composite glyph draws; none for a simple glyph.
    std::vector<int> components(int glyph) const;
    struct Box {
        int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    };
    // False for a glyph that draws nothing.
    bool box(int glyph, Box& out) const;
    // What the maxp table counts of a glyph: its points and contours, all
    // components drawn, and how deeply its components nest (0: simple).
    struct Extent {
        int points = 0, contours = 0, depth = 0;
    };
    Extent extent(int glyph) const;

private:
    Extent extent(int glyph, int nesting) const;

    QByteArray m_glyf, m_loca;
    bool m_longLoca = false;
    int m_count = 0;
};

// One glyph of a composite, at an offset in font units from the composite's origin.
struct ComponentGlyph {
    quint16 glyph = 0;
    qint16 dx = 0, dy = 0;
    bool operator==(const ComponentGlyph&) const = default;
};

// The glyf entry of a composite glyph that draws `parts`, boxed around them.
QByteArray compositeGlyph(const TrueTypeGlyphs& glyphs, const std::vector<ComponentGlyph>& parts);

} // namespace report::pdf
