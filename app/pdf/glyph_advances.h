#pragma once

#include <QByteArray>
#include <QRawFont>
#include <cstdint>
#include <vector>

namespace report {

// A TrueType font's horizontal advances and pair kerning, read from its own
// tables, in thousandths of the font size rounded as a PDF's widths are
// written. Glyph positions on the page and the widths in the PDF both come
// from here, so the two never disagree and the text needs no corrections
// beside its kerning. Widths are read once; kerning between low glyph ids
// (the Latin letters, digits and punctuation) is remembered once looked up,
// so an object belongs to one thread.
class GlyphAdvances {
public:
    explicit GlyphAdvances(const QRawFont& font);

    double width(quint32 glyph) const;
    // The GPOS "kern" adjustment (Latin, else default script) between two glyphs; 0 when there is none.
    double kerning(quint32 left, quint32 right) const;

private:
    struct PairTable {
        qsizetype offset = 0; // of a pair adjustment subtable in the GPOS table
        int lookup = 0;       // lookups apply in turn; in each the first matching subtable counts
    };
    // Pairs below this glyph id keep their kerning, in font units, once looked up.
    static constexpr quint32 rememberedGlyphs = 256;
    static constexpr qint16 notLookedUp = INT16_MIN;
    double thousandths(int units) const;
    int kerningUnits(quint32 left, quint32 right) const;
    qsizetype coverageIndex(qsizetype coverage, quint32 glyph) const;
    int glyphClass(qsizetype classDef, quint32 glyph) const;
    bool pairValue(const PairTable& table, quint32 left, quint32 right, int& value) const;
    void findKerning();

    std::vector<double> m_widths; // per horizontal metric
    mutable std::vector<qint16> m_kerningUnits; // rememberedGlyphs² pairs, made on first use
    QByteArray m_hmtx;
    QByteArray m_gpos;
    int m_unitsPerEm = 1000;
    int m_numHMetrics = 1;
    std::vector<PairTable> m_pairTables;
};

} // namespace report
