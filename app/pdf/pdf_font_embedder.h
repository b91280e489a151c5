#pragma once

#include "pdf/glyph_advances.h"

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <vector>

namespace report::pdf {

class ObjectWriter;

// One TrueType font of a document, embedded as a CIDFontType2 with
// Identity-H encoding, so content streams name glyphs by their index. It
// notes the glyphs drawn and the text each stands for, and at the end writes
// a subset of the font file (unused glyphs emptied, indexes kept), the widths
// and a ToUnicode map that keeps the text searchable.
class EmbeddedFont {
public:
    // False when the font has no TrueType outlines to embed (e.g. CFF-based).
    static bool embeddable(const QRawFont& font);
    EmbeddedFont(const QRawFont& font, QByteArray resourceName, int objectNumber);

    const QByteArray& resourceName() const { return m_resourceName; }
    int objectNumber() const { return m_objectNumber; }
    // Advance of a glyph in thousandths of the font size, as written in the widths.
    double width(quint32 glyph) const { return m_advances.width(glyph); }
    const GlyphAdvances& advances() const { return m_advances; }
    // Marks a glyph as drawn; `text` (may be empty) is what it reads as, kept from its first use.
    void use(quint32 glyph, QStringView text)
    {
        if (glyph >= m_used.size())
            return;
        if (!m_used[glyph]) {
            m_used[glyph] = true;
            if (!text.isEmpty())
                m_text[glyph] = text.toString();
        } else if (m_text[glyph].isEmpty() && !text.isEmpty()) {
            m_text[glyph] = text.toString();
        }
    }
    void write(ObjectWriter& writer) const;

private:
    QByteArray subsetFontFile() const;
    QByteArray toUnicode() const;
    QByteArray widths() const;

    QRawFont m_font;
    GlyphAdvances m_advances;
    QByteArray m_resourceName;
    int m_objectNumber = 0;
    QByteArray m_head, m_hhea, m_loca, m_glyf, m_hmtx;
    int m_unitsPerEm = 1000;
    int m_numGlyphs = 0;
    bool m_longLoca = false;
    std::vector<bool> m_used;
    std::vector<QString> m_text;
};

} // namespace report::pdf
