#pragma once

#include "pdf/glyph_advances.h"
#include "pdf/pdf_object_writer.h"

#include <cmath>
#include <string>

namespace report::pdf {

// The TJ array of glyphs on one baseline, "[<…>…] TJ\n": glyph ids as hex,
// and where a glyph's position differs from the pen after the glyph before
// (its width at `size`), the difference in thousandths of the size. `xAt(i)`
// is glyph i's x, asked once per glyph in order; `widths` gives width(glyph)
// (GlyphAdvances, or an embedded font with glyphs of its own). The page
// writer uses it as it draws, and layout threads ahead of drawing: the bytes
// are the same.
template <typename Widths, typename XAt>
void appendTextArray(std::string& out, const Widths& widths, double size, const quint32* glyphs, qsizetype count,
                     XAt xAt)
{
    // Glyph ids go through a small buffer as hex, appended a stretch at a time.
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    char hex[256];
    size_t used = 0;
    const auto flushHex = [&] {
        out.append(hex, used);
        used = 0;
    };
    const auto putHex = [&](quint32 glyph) {
        if (used + 4 > sizeof hex)
            flushHex();
        hex[used++] = hexDigits[(glyph >> 12) & 15];
        hex[used++] = hexDigits[(glyph >> 8) & 15];
        hex[used++] = hexDigits[(glyph >> 4) & 15];
        hex[used++] = hexDigits[glyph & 15];
    };
    out += "[<";
    double pen = xAt(0);
    putHex(glyphs[0]);
    pen += widths.width(glyphs[0]) * size / 1000;
    for (qsizetype i = 1; i < count; ++i) {
        const double adjust = std::round((pen - xAt(i)) * 1000 / size * 10) / 10;
        if (adjust != 0) {
            flushHex();
            out += '>';
            appendNumber(out, adjust);
            out += '<';
            pen -= adjust * size / 1000;
        }
        putHex(glyphs[i]);
        pen += widths.width(glyphs[i]) * size / 1000;
    }
    flushHex();
    out += ">] TJ\n";
}

} // namespace report::pdf
