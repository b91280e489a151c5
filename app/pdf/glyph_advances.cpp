/*
 * Answers how wide a glyph is and how much a pair is kerned, from the font's own tables. The
 * constructor reads the widths at once and has findKerning() list the GPOS subtables that matter;
 * the pairs themselves are searched only when kerning() asks. A pair then goes through
 * kerningUnits(), which asks pairValue() table by table, and that in turn uses the coverage and
 * class lookups. Kerning stays in font units until the end, so the sum is rounded once and not per
 * lookup.
 */
#include "pdf/glyph_advances.h"

#include "pdf/sfnt_data.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace report {

using sfnt::u16;
using sfnt::u32;

namespace {

constexpr quint32 tag(const char (&t)[5])
{
    return (quint32(quint8(t[0])) << 24) | (quint32(quint8(t[1])) << 16) | (quint32(quint8(t[2])) << 8) |
           quint32(quint8(t[3]));
}

// Size of a GPOS value record and where its x advance sits in it (-1: absent).
int valueRecordSize(quint16 format) { return 2 * std::popcount(unsigned(format & 0xFF)); }
// The fields present stand in the order of their bits, two bytes each, so the x advance comes
// after as many fields as there are lower bits set. Format 0x5 holds two fields in 4 bytes, with
// the x advance at 2.
int xAdvanceAt(quint16 format) { return (format & 0x4) ? 2 * std::popcount(unsigned(format & 0x3)) : -1; }

} // namespace

GlyphAdvances::GlyphAdvances(const QRawFont& font)
    : m_hmtx(font.fontTable("hmtx")), m_gpos(font.fontTable("GPOS"))
{
    const QByteArray head = font.fontTable("head");
    const QByteArray hhea = font.fontTable("hhea");
    // At least 1, as thousandths() divides by it.
    m_unitsPerEm = std::max<int>(1, u16(head, 18));
    // At least 1, so that m_widths is never empty and width() has a last entry to fall back on.
    m_numHMetrics = std::max<int>(1, u16(hhea, 34));
    m_widths.resize(size_t(m_numHMetrics));
    // A horizontal metric takes four bytes, the advance first and then the side bearing, which is
    // not needed here.
    for (int i = 0; i < m_numHMetrics; ++i)
        m_widths[size_t(i)] = thousandths(u16(m_hmtx, qsizetype(i) * 4));
    findKerning();
}

// Works in millionths before rounding, then divides back: 1139 units of 2048 give 556152.34,
// rounded to 556152, hence 556.152.
double GlyphAdvances::thousandths(int units) const
{
    // Three decimals: what the PDF's width array holds.
    return double(std::llround(units * 1000000.0 / m_unitsPerEm)) / 1000;
}

double GlyphAdvances::width(quint32 glyph) const
{
    // Glyphs past the last metric share its advance, as the hmtx table prescribes.
    return m_widths[std::min<size_t>(glyph, m_widths.size() - 1)];
}

double GlyphAdvances::kerning(quint32 left, quint32 right) const
{
    if (m_pairTables.empty())
        return 0;
    int total = 0;
    // Both ids must be below the limit, or the index would run into another pair's place or past
    // the end. The pair (65, 86) sits at 65 * 256 + 86 = 16726.
    if (left < rememberedGlyphs && right < rememberedGlyphs) {
        if (m_kerningUnits.empty())
            m_kerningUnits.assign(size_t(rememberedGlyphs * rememberedGlyphs), notLookedUp);
        qint16& remembered = m_kerningUnits[size_t(left * rememberedGlyphs + right)];
        if (remembered == notLookedUp) {
            total = kerningUnits(left, right);
            // A total outside 16 bits, or equal to the marker, is still returned but looked up
            // again next time. A total of 0 is remembered like any other, so pairs without kerning
            // are not searched twice.
            if (total > notLookedUp && total <= INT16_MAX)
                remembered = qint16(total);
        } else {
            total = remembered;
        }
    } else {
        total = kerningUnits(left, right);
    }
    return total == 0 ? 0 : thousandths(total);
}

int GlyphAdvances::kerningUnits(quint32 left, quint32 right) const
{
    int total = 0;
    int lookupDone = -1;
    for (const PairTable& table : m_pairTables) {
        // Subtables of one lookup stand next to each other in m_pairTables, so the last lookup
        // that matched is all there is to remember. Values of different lookups add up: -40 from
        // one and 10 from the next give -30.
        if (table.lookup == lookupDone)
            continue;
        int value = 0;
        if (pairValue(table, left, right, value)) {
            total += value;
            lookupDone = table.lookup;
        }
    }
    return total;
}

// The pair adjustment subtables of the "kern" feature of the Latin script's
// default language (or the default script's), in lookup order.
void GlyphAdvances::findKerning()
{
    const QByteArray& g = m_gpos;
    if (g.size() < 10 || u16(g, 0) != 1)
        return;
    const qsizetype scripts = u16(g, 4), features = u16(g, 6), lookups = u16(g, 8);

    qsizetype langSys = 0;
    // The default script is tried only when the Latin one is missing or has no default language;
    // the offset 0 means absent in both tests.
    for (const quint32 wanted : {tag("latn"), tag("DFLT")}) {
        for (int i = 0; i < u16(g, scripts) && !langSys; ++i) {
            const qsizetype record = scripts + 2 + i * 6;
            if (u32(g, record) == wanted && u16(g, scripts + u16(g, record + 4)))
                langSys = scripts + u16(g, record + 4) + u16(g, scripts + u16(g, record + 4));
        }
        if (langSys)
            break;
    }
    if (!langSys)
        return;

    std::vector<int> kernLookups;
    for (int i = 0; i < u16(g, langSys + 4); ++i) {
        const int feature = u16(g, langSys + 6 + i * 2);
        const qsizetype record = features + 2 + feature * 6;
        // The feature index comes from the font, so it is checked against the length of the
        // feature list before its tag counts.
        if (feature >= u16(g, features) || u32(g, record) != tag("kern"))
            continue;
        const qsizetype table = features + u16(g, record + 4);
        for (int k = 0; k < u16(g, table + 2); ++k)
            kernLookups.push_back(u16(g, table + 4 + k * 2));
    }
    // Several features may name the same lookup. Sorting puts the lookups in the order they apply,
    // and dropping repeats keeps a value from being added twice.
    std::sort(kernLookups.begin(), kernLookups.end());
    kernLookups.erase(std::unique(kernLookups.begin(), kernLookups.end()), kernLookups.end());

    for (const int index : kernLookups) {
        if (index >= u16(g, lookups))
            continue;
        const qsizetype lookup = lookups + u16(g, lookups + 2 + index * 2);
        const int type = u16(g, lookup);
        for (int s = 0; s < u16(g, lookup + 4); ++s) {
            qsizetype sub = lookup + u16(g, lookup + 6 + s * 2);
            if (type == 9) { // extension: the real subtable is further on
                if (u16(g, sub + 2) != 2)
                    continue;
                // The 32-bit offset counts from the extension subtable itself, not from the
                // lookup.
                sub += u32(g, sub + 4);
            } else if (type != 2) {
                continue;
            }
            m_pairTables.push_back(PairTable{sub, index});
        }
    }
}

// The glyph's position in a coverage table, or -1 when it is not covered. Both formats are sorted
// by glyph id, which the binary searches rely on.
qsizetype GlyphAdvances::coverageIndex(qsizetype coverage, quint32 glyph) const
{
    const QByteArray& g = m_gpos;
    const int count = u16(g, coverage + 2);
    if (u16(g, coverage) == 1) {
        int lo = 0, hi = count - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const quint32 at = u16(g, coverage + 4 + mid * 2);
            if (at == glyph)
                return mid;
            if (at < glyph)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return -1;
    }
    if (u16(g, coverage) == 2) {
        int lo = 0, hi = count - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            // A range holds its first glyph, its last glyph and the index of the first. For 40 to
            // 50 starting at index 12, glyph 43 has index 12 + 3 = 15.
            const qsizetype range = coverage + 4 + mid * 6;
            if (glyph < u16(g, range))
                hi = mid - 1;
            else if (glyph > u16(g, range + 2))
                lo = mid + 1;
            else
                return u16(g, range + 4) + qsizetype(glyph - u16(g, range));
        }
    }
    return -1;
}

// A glyph the table does not list has class 0, which is a class like the others and can carry
// kerning.
int GlyphAdvances::glyphClass(qsizetype classDef, quint32 glyph) const
{
    const QByteArray& g = m_gpos;
    if (u16(g, classDef) == 1) {
        const quint32 first = u16(g, classDef + 2);
        if (glyph >= first && glyph < first + u16(g, classDef + 4))
            return u16(g, classDef + 6 + qsizetype(glyph - first) * 2);
        return 0;
    }
    if (u16(g, classDef) == 2) {
        int lo = 0, hi = u16(g, classDef + 2) - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const qsizetype range = classDef + 4 + mid * 6;
            if (glyph < u16(g, range))
                hi = mid - 1;
            else if (glyph > u16(g, range + 2))
                lo = mid + 1;
            else
                return u16(g, range + 4);
        }
    }
    return 0;
}

// True means the pair was found, even with a value of 0: the caller then skips the lookup's
// remaining subtables. False lets the next subtable try.
bool GlyphAdvances::pairValue(const PairTable& table, quint32 left, quint32 right, int& value) const
{
    const QByteArray& g = m_gpos;
    const qsizetype sub = table.offset;
    const qsizetype covered = coverageIndex(sub + u16(g, sub + 2), left);
    if (covered < 0)
        return false;
    const quint16 format1 = u16(g, sub + 4), format2 = u16(g, sub + 6);
    const int size1 = valueRecordSize(format1), size2 = valueRecordSize(format2);
    const int xAdvance = xAdvanceAt(format1);

    if (u16(g, sub) == 1) {
        if (covered >= u16(g, sub + 8))
            return false;
        const qsizetype set = sub + u16(g, sub + 10 + covered * 2);
        // A pair record is the second glyph's id (2 bytes) and both value records. The second
        // value is stepped over and never read.
        const int record = 2 + size1 + size2;
        int lo = 0, hi = u16(g, set) - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const qsizetype at = set + 2 + qsizetype(mid) * record;
            const quint32 second = u16(g, at);
            if (second == right) {
                value = xAdvance < 0 ? 0 : sfnt::s16(g, at + 2 + xAdvance);
                return true;
            }
            if (second < right)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return false;
    }
    if (u16(g, sub) == 2) {
        const int class1 = glyphClass(sub + u16(g, sub + 8), left);
        const int class2 = glyphClass(sub + u16(g, sub + 10), right);
        const int class1Count = u16(g, sub + 12), class2Count = u16(g, sub + 14);
        if (class1 >= class1Count || class2 >= class2Count)
            return false;
        // The values form a matrix with a row per left class. With 5 right classes and 2-byte
        // records, classes 2 and 3 meet at record 2 * 5 + 3 = 13, which is 26 bytes into the
        // matrix.
        const qsizetype at = sub + 16 + (qsizetype(class1) * class2Count + class2) * (size1 + size2);
        value = xAdvance < 0 ? 0 : sfnt::s16(g, at + xAdvance);
        return true;
    }
    return false;
}

} // namespace report
