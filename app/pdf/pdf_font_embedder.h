#pragma once

#include "pdf/glyph_advances.h"
#include "pdf/truetype_glyphs.h"

#include <QByteArray>
#include <QRawFont>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace report::pdf {

class ObjectWriter;

// One TrueType font of a document, embedded as a CIDFontType2 with
// Identity-H encoding, so content streams name glyphs by their index. It
// notes the glyphs drawn and the text each stands for, and at the end writes
// a subset of the font file (unused glyphs emptied, indexes kept), the widths
// and a ToUnicode map that keeps the text searchable. Glyphs that must read
// as one text but are drawn out of its order (a Malayalam vowel sign before
// its consonant) become one composite glyph of their own, after the font's.
class EmbeddedFont {
public:
    // False when the font has no TrueType outlines to embed (e.g. CFF-based).
    static bool embeddable(const QRawFont& font);
    EmbeddedFont(const QRawFont& font, QByteArray resourceName, int objectNumber);

    const QByteArray& resourceName() const { return m_resourceName; }
    int objectNumber() const { return m_objectNumber; }
    // Advance of a glyph in thousandths of the font size, as written in the widths.
    double width(quint32 glyph) const
    {
        return glyph < quint32(m_numGlyphs) ? m_advances.width(glyph) : compositeWidth(glyph);
    }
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
    // A glyph that draws `parts` as one and reads as `text`, made on first
    // use; none when the font's glyph ids are all taken.
    std::optional<quint32> composite(const std::vector<ComponentGlyph>& parts, const QString& text);
    int unitsPerEm() const { return m_unitsPerEm; }
    void write(ObjectWriter& writer) const;

private:
    struct Composite {
        std::vector<ComponentGlyph> parts;
        QString text;
        int advance = 0;  // the parts' advances together, in font units
        double width = 0; // the same in thousandths of the size
    };
    int metrics() const; // horizontal metrics in the font's hmtx
    double compositeWidth(quint32 glyph) const;
    QByteArray hmtxWithComposites() const;
    QByteArray hheaWithComposites() const;
    QByteArray maxpWithComposites() const;
    QByteArray subsetFontFile() const;
    QByteArray toUnicode() const;
    QByteArray widths() const;

    QRawFont m_font;
    GlyphAdvances m_advances;
    QByteArray m_resourceName;
    int m_objectNumber = 0;
    QByteArray m_head, m_hhea, m_hmtx;
    TrueTypeGlyphs m_glyphs;
    int m_unitsPerEm = 1000;
    int m_numGlyphs = 0;
    std::vector<bool> m_used;
    std::vector<QString> m_text;
    std::vector<Composite> m_composites; // glyph m_numGlyphs + i
    QHash<QByteArray, quint32> m_compositeIds; // by parts and text
};

} // namespace report::pdf
