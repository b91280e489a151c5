#pragma once

#include "pdf/glyph_advances.h"
#include "pdf/page_canvas.h"
#include "pdf/report_document.h"
#include "pdf/report_fonts.h"

#include <array>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <memory>
#include <unordered_map>
#include <vector>

class QPaintDevice;
class QTextLine;

namespace report {

// Turns text into positioned glyphs, wrapped to a width. Plain Latin text is
// shaped straight from the font's character map, advances and pair kerning
// (the PDF's widths come from the same numbers) and cached per distinct
// string; anything else (Malayalam, text the font lacks) goes through
// QTextLayout with the fallback fonts. Drawing the glyphs as glyph runs is
// several times faster on the PDF engine than QPainter::drawText, with the
// same searchable text. One shaper belongs to one thread.
class TextShaper {
public:
    struct GlyphPart {
        int font = 0;                // index for rawFont()
        QList<quint32> glyphs;
        QList<QPointF> positions;    // from the line's origin on its baseline
        // What each glyph stands for when the text is copied out.
        std::vector<GlyphText> texts;
    };
    struct Shaped {
        QList<quint32> glyphs;
        QList<qreal> advances;
        QString text;      // glyph i stands for text[i]
        bool plain = true; // false: needs QTextLayout
    };
    struct Line {
        qreal width = 0;
        qreal ascent = 0;
        qreal height = 0;
        // Plain text: glyphs [from, to) of a shaping, shared with the cache
        // (lines outlive a trim, and may be drawn on another thread).
        int font = -1;
        std::shared_ptr<const Shaped> shaped;
        qsizetype from = 0, to = 0;
        std::vector<GlyphPart> parts; // text shaped by QTextLayout
        QString text;                 // the line's text, for shaped lines
    };
    struct Metrics {
        qreal ascent = 0;
        qreal lineHeight = 0;
    };

    TextShaper(ReportFontSet fonts, QPaintDevice* device);

    Metrics metrics(const TextStyle& style);
    qreal naturalWidth(const QString& text, const TextStyle& style);
    // Where lines may break: between words only (a word wider than the line
    // overflows it), or inside a word too when it does not fit.
    enum class Breaks { BetweenWords, Anywhere };
    // Lines of `text` no wider than `width`, but for words that do not fit.
    // Lines break at blanks, and after a slash or hyphen between letters.
    std::vector<Line> wrap(const QString& text, const TextStyle& style, qreal width,
                           Breaks breaks = Breaks::BetweenWords);
    const QRawFont& rawFont(int index) const { return m_rawFonts[size_t(index)]; }
    // The font a plain line of this style is shaped in: the same on every shaper of the same fonts.
    int fontIndex(const TextStyle& style);
    // The widths and kerning of a font of this shaper.
    const GlyphAdvances& advances(int rawIndex);
    // Drops cached shapings once there are many.
    void trimCache();

private:
    struct StringHash {
        size_t operator()(const QString& s) const { return qHash(s); }
    };
    struct StyleFont {
        int rawIndex = -1;
        Metrics metrics;
    };

    StyleFont& styleFont(const TextStyle& style);
    bool isPlain(const QString& text, const QRawFont& font) const;
    std::shared_ptr<const Shaped> shape(const QString& text, int rawIndex);
    struct AsciiGlyphs {
        std::array<bool, 0x80> plain{};
        std::array<quint32, 0x80> glyphs{};
    };
    const AsciiGlyphs& asciiGlyphs(int rawIndex);
    // False when the text is not all ASCII; else shapes it into `shaped` (glyphs only, when plain).
    bool shapeAscii(const QString& text, int rawIndex, Shaped& shaped);
    void wrapPlain(const QString& text, const StyleFont& sf, const std::shared_ptr<const Shaped>& shaped, qreal width,
                   Breaks breaks, std::vector<Line>& out);
    void wrapComplex(const QString& text, const TextStyle& style, qreal width, Breaks breaks, std::vector<Line>& out);
    void clusterTexts(const QTextLine& tl, const QString& laidText, Line& line,
                      const std::vector<std::vector<QPointF>>& absolute);
    static void drawOutOfOrderAsOne(Line& line, std::vector<std::pair<size_t, qsizetype>>& glyphs,
                                    const QString& syllable);
    int rawIndexOf(const QRawFont& font);

    ReportFontSet m_fonts;
    QPaintDevice* m_device;
    std::vector<QRawFont> m_rawFonts;
    std::vector<std::unique_ptr<GlyphAdvances>> m_advances; // per raw font, made on first plain use
    std::vector<std::unique_ptr<AsciiGlyphs>> m_ascii;       // per raw font, made on first use
    QHash<quint64, StyleFont> m_styleFonts;            // by face, bold and size
    std::vector<std::unordered_map<QString, std::shared_ptr<const Shaped>, StringHash>> m_plainCache; // per raw font
    qsizetype m_plainCacheSize = 0;
    // The style asked for last (lines of a row mostly share one).
    quint64 m_lastStyleKey = ~quint64(0);
    int m_lastFontIndex = -1;
};

// The width of `text` on one line in `style`, with the report fonts loaded
// now: for sizing a table's columns before its rows are made.
qreal textWidth(const QString& text, const TextStyle& style);

} // namespace report
