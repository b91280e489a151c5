#include "pdf/truetype_glyphs.h"

#include "pdf/sfnt_data.h"

#include <algorithm>

namespace report::pdf {

namespace {

using sfnt::s16;
using sfnt::u16;
using sfnt::u32;

// Composite glyph flags.
constexpr quint16 argsAreWords = 0x1, argsAreXY = 0x2, hasScale = 0x8, moreComponents = 0x20, hasXYScale = 0x40,
                  hasTwoByTwo = 0x80;
// Components nest no deeper than this in any font we draw; deeper means a damaged table.
constexpr int maxNesting = 16;

void put16(QByteArray& t, quint16 v)
{
    t += char(v >> 8);
    t += char(v & 0xFF);
}

} // namespace

TrueTypeGlyphs::TrueTypeGlyphs(QByteArray glyf, QByteArray loca, bool longLoca, int count)
    : m_glyf(std::move(glyf)), m_loca(std::move(loca)), m_longLoca(longLoca), m_count(count)
{
}

QByteArrayView TrueTypeGlyphs::data(int glyph) const
{
    if (glyph < 0 || glyph >= m_count)
        return {};
    const qsizetype at = qsizetype(glyph);
    const quint32 from = m_longLoca ? u32(m_loca, at * 4) : u16(m_loca, at * 2) * 2u;
    const quint32 to = m_longLoca ? u32(m_loca, at * 4 + 4) : u16(m_loca, at * 2 + 2) * 2u;
    if (to <= from || to > quint32(m_glyf.size()))
        return {};
    return QByteArrayView(m_glyf).sliced(from, to - from);
}

std::vector<int> TrueTypeGlyphs::components(int glyph) const
{
    std::vector<int> out;
    const QByteArrayView g = data(glyph);
    if (g.size() <= 10 || s16(g, 0) >= 0)
        return out;
    qsizetype at = 10;
    for (;;) {
        const quint16 flags = u16(g, at);
        out.push_back(u16(g, at + 2));
        at += 4 + ((flags & argsAreWords) ? 4 : 2);
        if (flags & hasScale)
            at += 2;
        else if (flags & hasXYScale)
            at += 4;
        else if (flags & hasTwoByTwo)
            at += 8;
        if (!(flags & moreComponents) || at >= g.size())
            break;
    }
    return out;
}

bool TrueTypeGlyphs::box(int glyph, Box& out) const
{
    const QByteArrayView g = data(glyph);
    if (g.size() < 10)
        return false;
    out = {s16(g, 2), s16(g, 4), s16(g, 6), s16(g, 8)};
    return true;
}

TrueTypeGlyphs::Extent TrueTypeGlyphs::extent(int glyph) const { return extent(glyph, 0); }

TrueTypeGlyphs::Extent TrueTypeGlyphs::extent(int glyph, int nesting) const
{
    const QByteArrayView g = data(glyph);
    if (g.size() < 10 || nesting > maxNesting)
        return {};
    const int contours = s16(g, 0);
    if (contours >= 0)
        return {contours > 0 ? u16(g, 10 + 2 * (contours - 1)) + 1 : 0, contours, 0};
    Extent sum;
    for (int component : components(glyph)) {
        const Extent e = extent(component, nesting + 1);
        sum.points += e.points;
        sum.contours += e.contours;
        sum.depth = std::max(sum.depth, e.depth);
    }
    ++sum.depth;
    return sum;
}

QByteArray compositeGlyph(const TrueTypeGlyphs& glyphs, const std::vector<ComponentGlyph>& parts)
{
    TrueTypeGlyphs::Box around;
    bool any = false;
    for (const ComponentGlyph& part : parts) {
        TrueTypeGlyphs::Box b;
        if (!glyphs.box(part.glyph, b))
            continue;
        b = {b.xMin + part.dx, b.yMin + part.dy, b.xMax + part.dx, b.yMax + part.dy};
        around = any ? TrueTypeGlyphs::Box{std::min(around.xMin, b.xMin), std::min(around.yMin, b.yMin),
                                           std::max(around.xMax, b.xMax), std::max(around.yMax, b.yMax)}
                     : b;
        any = true;
    }
    QByteArray out;
    put16(out, quint16(-1));
    for (int v : {around.xMin, around.yMin, around.xMax, around.yMax})
        put16(out, quint16(qint16(std::clamp(v, -32768, 32767))));
    for (size_t i = 0; i < parts.size(); ++i) {
        put16(out, quint16(argsAreWords | argsAreXY | (i + 1 < parts.size() ? moreComponents : 0)));
        put16(out, parts[i].glyph);
        put16(out, quint16(parts[i].dx));
        put16(out, quint16(parts[i].dy));
    }
    return out;
}

} // namespace report::pdf
