#include "pdf/text_shaper.h"

#include <algorithm>
#include <cmath>
#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QImage>
#include <QTextLayout>

namespace report {

namespace {

// Distinct strings kept shaped; the cache is dropped when it grows past this,
// so memory stays flat however long the report. Repeated texts (heads,
// dates, captions) are back in it within a page. Small, as every layout
// thread keeps one and most texts of a long report are seen once.
constexpr qsizetype maxCachedStrings = 1000;
// Qt's text engine cuts a run of one script every 4096 characters, inside a
// conjunct too (which then shows a dotted circle): longer texts are laid out
// in pieces that end at a blank.
constexpr int maxComplexPiece = 4000;
constexpr char16_t virama = 0x0D4D, zeroWidthJoiner = 0x200D;

quint64 styleKey(const TextStyle& s)
{
    return (quint64(std::lround(s.size * 100)) << 2) | (s.bold ? 1u : 0u) | (s.face == FontFace::Standard ? 2u : 0u);
}

bool isSpace(QChar c) { return c == u' ' || c == u'\t'; }
// "Video/Photography", "Co-operative": a line may end after the slash or hyphen.
bool isJoiner(QChar c) { return c == u'/' || c == u'-'; }
// "Opening Balance - Bank": no line starts with the dash that stands between blanks.
bool startsWithLoneDash(const QString& text, qsizetype at)
{
    return at < text.size() && (text[at] == u'-' || text[at] == u'\u2013') &&
           (at + 1 == text.size() || isSpace(text[at + 1]));
}

// Stretches [from, to) that Qt shapes as Malayalam: like Qt's itemizer, blanks,
// digits and punctuation belong to the script before them (at the start, to the one after).
std::vector<std::pair<int, int>> malayalamRuns(const QString& text)
{
    std::vector<QChar::Script> scripts(size_t(text.size()), QChar::Script_Common);
    QChar::Script current = QChar::Script_Common;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ucs4 = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ucs4 = QChar::surrogateToUcs4(text[i], text[i + 1]);
        const QChar::Script script = QChar::script(ucs4);
        if (script > QChar::Script_Common) {
            if (current <= QChar::Script_Common) // what came before had no script of its own
                std::fill(scripts.begin(), scripts.begin() + i, script);
            current = script;
        }
        scripts[size_t(i)] = current;
        if (ucs4 > 0xFFFF)
            scripts[size_t(++i)] = current;
    }
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < text.size(); ++i) {
        if (scripts[size_t(i)] != QChar::Script_Malayalam)
            continue;
        int end = i;
        while (end < text.size() && scripts[size_t(end)] == QChar::Script_Malayalam)
            ++end;
        runs.emplace_back(i, end);
        i = end;
    }
    return runs;
}

} // namespace

TextShaper::TextShaper(ReportFontSet fonts, QPaintDevice* device) : m_fonts(std::move(fonts)), m_device(device) {}

int TextShaper::rawIndexOf(const QRawFont& font)
{
    for (size_t i = 0; i < m_rawFonts.size(); ++i)
        if (m_rawFonts[i] == font)
            return int(i);
    m_rawFonts.push_back(font);
    m_advances.emplace_back();
    m_ascii.emplace_back();
    m_plainCache.emplace_back();
    return int(m_rawFonts.size() - 1);
}

TextShaper::StyleFont& TextShaper::styleFont(const TextStyle& style)
{
    const quint64 key = styleKey(style);
    auto it = m_styleFonts.find(key);
    if (it != m_styleFonts.end())
        return *it;
    QFont font = m_fonts.font(style);
    font.setPixelSize(100);
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(style.size);
    StyleFont sf;
    sf.rawIndex = rawIndexOf(raw);
    sf.metrics.ascent = raw.ascent();
    sf.metrics.lineHeight = raw.ascent() + raw.descent();
    return *m_styleFonts.insert(key, sf);
}

const GlyphAdvances& TextShaper::advances(int rawIndex)
{
    auto& advances = m_advances[size_t(rawIndex)];
    if (!advances)
        advances = std::make_unique<GlyphAdvances>(m_rawFonts[size_t(rawIndex)]);
    return *advances;
}

int TextShaper::fontIndex(const TextStyle& style)
{
    const quint64 key = styleKey(style);
    if (key != m_lastStyleKey) {
        m_lastFontIndex = styleFont(style).rawIndex;
        m_lastStyleKey = key;
    }
    return m_lastFontIndex;
}

TextShaper::Metrics TextShaper::metrics(const TextStyle& style) { return styleFont(style).metrics; }

bool TextShaper::isPlain(const QString& text, const QRawFont& font) const
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool simpleRange = u < 0x0300 || (u >= 0x2000 && u < 0x20D0);
        if (!simpleRange || (u >= 0x20 && !font.supportsCharacter(c)))
            return false;
    }
    return true;
}

const TextShaper::AsciiGlyphs& TextShaper::asciiGlyphs(int rawIndex)
{
    std::unique_ptr<AsciiGlyphs>& table = m_ascii[size_t(rawIndex)];
    if (!table) {
        table = std::make_unique<AsciiGlyphs>();
        const QRawFont& raw = m_rawFonts[size_t(rawIndex)];
        for (char16_t u = 0; u < 0x80; ++u) {
            const QChar c(u);
            // Characters below a blank count as plain whether or not the font has them (see isPlain).
            table->plain[u] = u < 0x20 || raw.supportsCharacter(c);
            table->glyphs[u] = raw.glyphIndexesForString(QString(c)).value(0);
        }
    }
    return *table;
}

// Plain ASCII text takes its glyphs from a table made once per font; the
// table holds what the font's own lookups give for each character alone.
bool TextShaper::shapeAscii(const QString& text, int rawIndex, Shaped& shaped)
{
    const QChar* chars = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i)
        if (chars[i].unicode() >= 0x80)
            return false;
    const AsciiGlyphs& table = asciiGlyphs(rawIndex);
    shaped.plain = true;
    for (qsizetype i = 0; i < n && shaped.plain; ++i)
        shaped.plain = table.plain[chars[i].unicode()];
    if (shaped.plain) {
        shaped.glyphs.resize(n);
        for (qsizetype i = 0; i < n; ++i)
            shaped.glyphs[i] = table.glyphs[chars[i].unicode()];
    }
    return true;
}

std::shared_ptr<const TextShaper::Shaped> TextShaper::shape(const QString& text, int rawIndex)
{
    auto& cache = m_plainCache[size_t(rawIndex)];
    if (const auto found = cache.find(text); found != cache.end())
        return found->second;
    // The cache keeps a copy of its own: the text may belong to a block of
    // another thread, whose reference count and memory this one should not touch.
    const auto [it, added] = cache.try_emplace(QString(text.constData(), text.size()));
    try {
        auto shaped = std::make_shared<Shaped>();
        const QRawFont& raw = m_rawFonts[size_t(rawIndex)];
        if (!shapeAscii(text, rawIndex, *shaped)) {
            shaped->plain = isPlain(text, raw);
            if (shaped->plain)
                shaped->glyphs = raw.glyphIndexesForString(text);
        }
        if (shaped->plain) {
            shaped->text = it->first;
            const GlyphAdvances& fontAdvances = advances(rawIndex);
            const qreal scale = raw.pixelSize() / 1000;
            const qsizetype n = shaped->glyphs.size();
            shaped->advances.resize(n);
            for (qsizetype i = 0; i < n; ++i) {
                double a = fontAdvances.width(shaped->glyphs[i]);
                if (i + 1 < n)
                    a += fontAdvances.kerning(shaped->glyphs[i], shaped->glyphs[i + 1]);
                shaped->advances[i] = a * scale;
            }
        }
        it->second = std::move(shaped);
    } catch (...) {
        cache.erase(it);
        throw;
    }
    ++m_plainCacheSize;
    return it->second;
}

void TextShaper::trimCache()
{
    if (m_plainCacheSize < maxCachedStrings)
        return;
    for (auto& c : m_plainCache)
        c.clear();
    m_plainCacheSize = 0;
}

qreal TextShaper::naturalWidth(const QString& text, const TextStyle& style)
{
    qreal widest = 0;
    for (const Line& line : wrap(text, style, 1e9))
        widest = std::max(widest, line.width);
    return widest;
}

std::vector<TextShaper::Line> TextShaper::wrap(const QString& text, const TextStyle& style, qreal width, Breaks breaks)
{
    std::vector<Line> lines;
    if (text.isEmpty())
        return lines;
    const StyleFont sf = styleFont(style);
    const std::shared_ptr<const Shaped> shaped = shape(text, sf.rawIndex);
    if (shaped->plain)
        wrapPlain(text, sf, shaped, width, breaks, lines);
    else
        wrapComplex(text, style, width, breaks, lines);
    return lines;
}

void TextShaper::wrapPlain(const QString& text, const StyleFont& sf, const std::shared_ptr<const Shaped>& shared,
                           qreal width, Breaks breaks, std::vector<Line>& out)
{
    const Shaped& shaped = *shared;
    const qsizetype n = std::min(shaped.glyphs.size(), text.size());

    auto emitLine = [&](qsizetype from, qsizetype to) {
        while (to > from && isSpace(text[to - 1]))
            --to;
        Line line;
        line.ascent = sf.metrics.ascent;
        line.height = sf.metrics.lineHeight;
        line.font = sf.rawIndex;
        line.shaped = shared;
        line.from = from;
        line.to = to;
        for (qsizetype i = from; i < to; ++i)
            line.width += shaped.advances[i];
        out.push_back(std::move(line));
    };

    qsizetype lineStart = 0;
    qsizetype lastBreak = -1; // where the line may end: just after a blank, slash or hyphen
    qreal lineWidth = 0;
    qreal widthAtBreak = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\n') {
            emitLine(lineStart, i);
            lineStart = i + 1;
            lastBreak = -1;
            lineWidth = 0;
            continue;
        }
        const qreal advance = shaped.advances[i];
        if (!isSpace(c) && lineWidth + advance > width && i > lineStart) {
            if (lastBreak > lineStart) {
                emitLine(lineStart, lastBreak);
                lineStart = lastBreak;
                lineWidth -= widthAtBreak;
                lastBreak = -1;
            } else if (breaks == Breaks::Anywhere) {
                emitLine(lineStart, i);
                lineStart = i;
                lineWidth = 0;
                lastBreak = -1;
            }
        }
        lineWidth += advance;
        if ((isSpace(c) && !startsWithLoneDash(text, i + 1)) ||
            (isJoiner(c) && i > 0 && i + 1 < n && text[i - 1].isLetter() && text[i + 1].isLetter())) {
            lastBreak = i + 1;
            widthAtBreak = lineWidth;
        }
    }
    if (lineStart < n)
        emitLine(lineStart, n);
}

void TextShaper::wrapComplex(const QString& text, const TextStyle& style, qreal width, Breaks breaks,
                             std::vector<Line>& out)
{
    if (text.size() > maxComplexPiece) {
        for (qsizetype start = 0; start < text.size();) {
            qsizetype end = std::min(text.size(), start + maxComplexPiece);
            if (end < text.size()) {
                const qsizetype blank = text.lastIndexOf(u' ', end - 1);
                if (blank > start)
                    end = blank + 1;
                else // no blank: not after a virama, so no conjunct is cut
                    while (end > start + 1 && text[end - 1] == virama)
                        --end;
            }
            wrapComplex(text.mid(start, end - start), style, width, breaks, out);
            start = end;
        }
        return;
    }
    const StyleFont sf = styleFont(style);
    QFont font = m_fonts.font(style);
    font.setPointSizeF(style.size);
    const QString& malayalam = m_fonts.malayalamFamily;
    if (!malayalam.isEmpty())
        font.setFamilies({font.family(), malayalam});

    QString laidText = text;
    laidText.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laidText, font, m_device);
    QTextOption option;
    option.setWrapMode(breaks == Breaks::Anywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    if (!malayalam.isEmpty()) {
        // Malayalam runs are shaped with the Malayalam font itself: through the
        // main font's fallback they would lose its OpenType shaping.
        QFont malayalamFont = font;
        malayalamFont.setFamilies({malayalam, font.family()});
        QList<QTextLayout::FormatRange> ranges;
        for (const auto& [from, to] : malayalamRuns(laidText)) {
            QTextLayout::FormatRange range{from, to - from, {}};
            range.format.setFont(malayalamFont);
            ranges << range;
        }
        layout.setFormats(ranges);
    }
    layout.beginLayout();
    for (QTextLine tl = layout.createLine(); tl.isValid(); tl = layout.createLine())
        tl.setLineWidth(width);
    layout.endLayout();

    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine tl = layout.lineAt(i);
        Line line;
        line.ascent = std::max(sf.metrics.ascent, qreal(tl.ascent()));
        line.height = std::max(sf.metrics.lineHeight, qreal(tl.height()));
        line.width = tl.naturalTextWidth();
        line.text = laidText.mid(tl.textStart(), tl.textLength()).trimmed();
        const qreal baseline = tl.y() + tl.ascent();
        std::vector<std::vector<QPointF>> absolute;
        for (const QGlyphRun& run : tl.glyphRuns()) {
            GlyphPart part;
            part.font = rawIndexOf(run.rawFont());
            part.glyphs = run.glyphIndexes();
            part.positions.reserve(part.glyphs.size());
            const QList<QPointF> positions = run.positions();
            for (const QPointF& p : positions)
                part.positions << QPointF(p.x() - tl.x(), p.y() - baseline);
            absolute.emplace_back(positions.begin(), positions.end());
            line.parts.push_back(std::move(part));
        }
        clusterTexts(tl, laidText, line, absolute);
        out.push_back(std::move(line));
    }
}

namespace {


// The syllables of [from, to): graphemes, and a consonant after a virama
// joins the one before (a conjunct is drawn as one glyph or a few).
std::vector<std::pair<int, int>> syllables(const QString& text, int from, int to)
{
    std::vector<std::pair<int, int>> out;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    int start = 0;
    for (int end = int(graphemes.toNextBoundary()); end > 0; end = int(graphemes.toNextBoundary())) {
        const QChar last = text[from + end - 1];
        const bool joins = end < to - from && (last == virama || (last == zeroWidthJoiner && end >= 2 &&
                                                                   text[from + end - 2] == virama));
        if (!joins) {
            out.emplace_back(from + start, from + end);
            start = end;
        }
    }
    if (start < to - from)
        out.emplace_back(from + start, to);
    return out;
}

struct GlyphKey {
    int font;
    quint32 glyph;
    qint64 x, y;
    bool operator==(const GlyphKey&) const = default;
};
size_t qHash(const GlyphKey& k, size_t seed = 0) { return qHashMulti(seed, k.font, k.glyph, k.x, k.y); }
GlyphKey keyOf(int font, quint32 glyph, QPointF at) { return {font, glyph, qRound64(at.x() * 256), qRound64(at.y() * 256)}; }

} // namespace

// Each syllable's glyphs are found by laying out the syllable alone in the
// same line: a glyph that is a character's own stands for that character;
// the characters left go to the first glyph that is no character's own.
// Where the glyphs so read do not give the syllable in order (a vowel sign
// drawn before its consonant, a sign in two pieces), readers that go by the
// glyphs alone would read it wrong: its glyphs are drawn as one, which reads
// as the whole syllable.
void TextShaper::clusterTexts(const QTextLine& tl, const QString& laidText, Line& line,
                              const std::vector<std::vector<QPointF>>& absolute)
{
    QHash<GlyphKey, std::pair<size_t, qsizetype>> where; // glyph → part, index
    for (size_t p = 0; p < line.parts.size(); ++p) {
        GlyphPart& part = line.parts[p];
        part.texts.assign(size_t(part.glyphs.size()), GlyphText());
        for (qsizetype i = 0; i < part.glyphs.size(); ++i)
            where.insert(keyOf(part.font, part.glyphs[i], absolute[p][size_t(i)]), {p, i});
    }
    std::vector<std::pair<size_t, qsizetype>> mine; // the syllable's glyphs
    for (const auto& [from, to] : syllables(laidText, tl.textStart(), tl.textStart() + tl.textLength())) {
        const QString cluster = laidText.mid(from, to - from);
        std::vector<bool> consumed(size_t(cluster.size()), false);
        std::vector<QString*> others;
        mine.clear();
        bool shared = false; // a glyph that stands for an earlier syllable too (a ligature)
        for (const QGlyphRun& run : tl.glyphRuns(from, to - from)) {
            const int font = rawIndexOf(run.rawFont());
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                const auto found = where.constFind(keyOf(font, glyphs[i], positions[i]));
                if (found == where.constEnd())
                    continue;
                QString& text = line.parts[found->first].texts[size_t(found->second)].text;
                if (!text.isEmpty()) {
                    shared = true;
                    continue;
                }
                mine.push_back(*found);
                qsizetype own = -1;
                for (qsizetype c = 0; c < cluster.size() && own < 0; ++c)
                    if (!consumed[size_t(c)] && !cluster[c].isSurrogate() &&
                        m_rawFonts[size_t(font)].glyphIndexesForString(QString(cluster[c])).value(0) == glyphs[i])
                        own = c;
                if (own >= 0) {
                    consumed[size_t(own)] = true;
                    text = cluster[own];
                } else {
                    others.push_back(&text);
                }
            }
        }
        QString left;
        for (qsizetype c = 0; c < cluster.size(); ++c)
            if (!consumed[size_t(c)] && !cluster[c].isSpace())
                left += cluster[c];
        if (!others.empty())
            *others.front() = left;
        if (!shared && mine.size() > 1)
            drawOutOfOrderAsOne(line, mine, cluster);
    }
}

void TextShaper::drawOutOfOrderAsOne(Line& line, std::vector<std::pair<size_t, qsizetype>>& glyphs,
                                     const QString& syllable)
{
    std::sort(glyphs.begin(), glyphs.end());
    QString read;
    bool whole = true;
    for (const auto& [p, i] : glyphs) {
        const QString& text = line.parts[p].texts[size_t(i)].text;
        whole = whole && !text.isEmpty();
        read += text;
    }
    if (whole && read == syllable)
        return;
    // Only glyphs side by side in one run of one font can become one glyph.
    const auto [part, first] = glyphs.front();
    for (size_t k = 0; k < glyphs.size(); ++k)
        if (glyphs[k] != std::pair(part, first + qsizetype(k)))
            return;
    std::vector<GlyphText>& texts = line.parts[part].texts;
    texts[size_t(first)] = {syllable, int(glyphs.size())};
    for (size_t k = 1; k < glyphs.size(); ++k)
        texts[size_t(first) + k] = {QString(), 0};
}

qreal textWidth(const QString& text, const TextStyle& style)
{
    QImage device(1, 1, QImage::Format_ARGB32); // 72 dpi: one unit is one point
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    TextShaper shaper(currentFonts(), &device);
    return shaper.naturalWidth(text, style);
}

} // namespace report
