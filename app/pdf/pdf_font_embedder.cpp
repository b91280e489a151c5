/*
 * Builds a subset of a TrueType font and writes it to a PDF as a Type0 font with descendant,
 * descriptor, font file and ToUnicode map. Glyph ids never change: dropped glyphs stay as empty
 * entries, and composites made of several glyphs take the ids after the font's last one. The glyph
 * table, metrics, counts, widths and text map are each derived from m_used, m_text and
 * m_composites and have to agree, so write() belongs after the last change to these.
 */
#include "pdf/pdf_font_embedder.h"

#include "pdf/pdf_object_writer.h"
#include "pdf/sfnt_data.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace report::pdf {

namespace {

using sfnt::s16;
using sfnt::u16;
using sfnt::u32;

// Font tables store numbers high byte first, whatever the machine: 0x1234 is appended as 12 34.
void put16(QByteArray& t, quint16 v)
{
    t += char(v >> 8);
    t += char(v & 0xFF);
}
void put32(QByteArray& t, quint32 v)
{
    put16(t, quint16(v >> 16));
    put16(t, quint16(v & 0xFFFF));
}
// Overwrites two bytes in place and does not grow the table, so `at + 1` must lie inside it.
void set16(QByteArray& t, qsizetype at, quint16 v)
{
    t[at] = char(v >> 8);
    t[at + 1] = char(v & 0xFF);
}

// Adds the table up as big-endian 32-bit words, wrapping on overflow, with a short last word
// filled up with zeros: 00 00 00 01 02 gives 1 + 0x02000000 = 0x02000001.
quint32 checksum(const QByteArray& t)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < t.size(); i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < t.size() ? quint8(t[i + k]) : 0);
        sum += word;
    }
    return sum;
}

// A TrueType file of the given tables (tag → data), in the order the format asks.
QByteArray assembleFont(const std::map<QByteArray, QByteArray>& tables)
{
    const quint16 count = quint16(tables.size());
    // The header's search fields need the largest power of two not above the table count: 9 tables
    // give power 8 and log2 3, so the fields are 128, 3 and 144 - 128 = 16.
    quint16 power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray file;
    put32(file, 0x00010000);
    put16(file, count);
    put16(file, quint16(power * 16));
    put16(file, log2);
    put16(file, quint16(count * 16 - power * 16));
    // Table data starts after the 12-byte header and one 16-byte record per table, at 156 for 9
    // tables.
    quint32 offset = 12 + 16 * count;
    QByteArray body;
    // The map iterates in byte order of the tags, which is the order the table directory must
    // have.
    for (const auto& [tag, data] : tables) {
        file += tag;
        put32(file, checksum(data));
        put32(file, offset + quint32(body.size()));
        // The record gives the length without padding; the zeros added below only bring the next
        // table to a multiple of 4.
        put32(file, quint32(data.size()));
        body += data;
        while (body.size() % 4)
            body += '\0';
    }
    return file + body;
}

// The font's style ("Regular", "Bold"): the font engine's, or where it gives
// none (DirectWrite on Windows) the subfamily the font names itself in its
// name table (ID 2), so that a report names its fonts alike everywhere.
QString styleOf(const QRawFont& font)
{
    if (!font.styleName().isEmpty())
        return font.styleName();
    const QByteArray table = font.fontTable("name");
    const int count = u16(table, 2);
    const int strings = u16(table, 4);
    for (int i = 0; i < count; ++i) {
        // Name records are 12 bytes each and start after the 6-byte header; their string offsets
        // count from the string storage, not from the table's start.
        const int record = 6 + 12 * i;
        const int platform = u16(table, record), encoding = u16(table, record + 2);
        const int length = u16(table, record + 8), offset = strings + u16(table, record + 10);
        // Records for other names, empty ones and ones reaching past the table are passed over;
        // the first readable one decides, whatever its language.
        if (u16(table, record + 6) != 2 || length == 0 || offset + length > table.size())
            continue;
        if (platform == 3 && encoding == 1) { // UTF-16BE
            QString style;
            for (int at = offset; at + 1 < offset + length; at += 2)
                style += QChar(u16(table, at));
            return style;
        }
        // Mac Roman and Latin-1 agree on ASCII, and postScriptName() keeps nothing else.
        if (platform == 1 && encoding == 0)
            return QString::fromLatin1(table.constData() + offset, length);
    }
    return QString();
}

// Drops spaces, non-ASCII characters and PDF delimiters, so that the name can follow a "/"
// unescaped: family "Noto Sans" with style "Bold" becomes "NotoSans-Bold".
QByteArray postScriptName(const QRawFont& font)
{
    QByteArray name;
    for (QChar c : font.familyName() + u'-' + styleOf(font))
        if (c.unicode() > 32 && c.unicode() < 127 && !QStringLiteral("()<>[]{}/%#").contains(c))
            name += char(c.unicode());
    return name.isEmpty() ? QByteArrayLiteral("Font") : name;
}

} // namespace

// The minimum sizes cover the fields read later at fixed offsets, such as the loca format at 50 in
// head, the metric count at 34 in hhea and the glyph count at 4 in maxp. The constructor does not
// check them again.
bool EmbeddedFont::embeddable(const QRawFont& font)
{
    return font.isValid() && !font.fontTable("glyf").isEmpty() && !font.fontTable("loca").isEmpty() &&
           font.fontTable("head").size() >= 54 && font.fontTable("hhea").size() >= 36 &&
           !font.fontTable("hmtx").isEmpty() && font.fontTable("maxp").size() >= 6;
}

// m_glyphs is set up from m_head, so m_head has to be declared before it in the class. A 1 at
// offset 50 of head means 32-bit loca offsets, otherwise they are 16-bit.
EmbeddedFont::EmbeddedFont(const QRawFont& font, QByteArray resourceName, int objectNumber)
    : m_font(font), m_advances(font), m_resourceName(std::move(resourceName)), m_objectNumber(objectNumber),
      m_head(font.fontTable("head")), m_hhea(font.fontTable("hhea")), m_hmtx(font.fontTable("hmtx")),
      m_glyphs(font.fontTable("glyf"), font.fontTable("loca"), s16(m_head, 50) == 1,
               u16(font.fontTable("maxp"), 4))
{
    // At least 1, because widths and descriptor values are divided by it.
    m_unitsPerEm = std::max<int>(1, u16(m_head, 18));
    m_numGlyphs = m_glyphs.count();
    m_used.assign(size_t(m_numGlyphs), false);
    m_text.resize(size_t(m_numGlyphs));
    if (m_numGlyphs > 0)
        m_used[0] = true; // .notdef is always in a subset
}

// Returns the id of a glyph that draws all the parts, the same id for the same parts and text. The
// text belongs to the key because ToUnicode gives an id one text only. The parts are compared as
// raw bytes, so ComponentGlyph must not contain padding.
std::optional<quint32> EmbeddedFont::composite(const std::vector<ComponentGlyph>& parts, const QString& text)
{
    QByteArray key(reinterpret_cast<const char*>(parts.data()), qsizetype(parts.size() * sizeof(ComponentGlyph)));
    key += QByteArrayView(reinterpret_cast<const char*>(text.constData()), text.size() * 2);
    if (const auto found = m_compositeIds.constFind(key); found != m_compositeIds.constEnd())
        return *found;
    // Ids go on after the font's own: with 3000 glyphs and 2 composites so far, the next is 3002.
    const quint32 id = quint32(m_numGlyphs) + quint32(m_composites.size());
    // With 0xFFFE as the last id the glyph count is at most 0xFFFF, which still fits the 16-bit
    // counts in maxp and hhea.
    if (id > 0xFFFE)
        return std::nullopt;
    // Parts must be glyphs of the font itself, not other composites: subsetFontFile() uses their
    // ids as indexes into its list of kept glyphs.
    for (const ComponentGlyph& part : parts)
        if (part.glyph >= m_numGlyphs)
            return std::nullopt;
    // The advance is the sum of the parts' advances, in font units; their offsets do not count. A
    // glyph beyond the last full metric has that metric's advance.
    int advance = 0;
    for (const ComponentGlyph& part : parts)
        advance += u16(m_hmtx, qsizetype(std::min<int>(part.glyph, metrics() - 1)) * 4);
    advance = std::min(advance, 0xFFFF);
    // Thousandths of the em, rounded to three decimals: 1229 units of 2048 give 600.098.
    const double width = double(std::llround(advance * 1000000.0 / m_unitsPerEm)) / 1000;
    m_composites.push_back({parts, text, advance, width});
    m_compositeIds.insert(key, id);
    return id;
}

// The number of full advance and bearing pairs in hmtx. It is kept between 1 and the glyph count,
// so metrics() - 1 can be used as an index.
int EmbeddedFont::metrics() const { return std::clamp<int>(u16(m_hhea, 34), 1, std::max(1, m_numGlyphs)); }

double EmbeddedFont::compositeWidth(quint32 glyph) const
{
    // For one of the font's own glyphs the unsigned subtraction wraps to a huge number (5 - 3000
    // gives 4294964301), fails the bound below and so takes the font's advance.
    const size_t at = glyph - quint32(m_numGlyphs);
    return at < m_composites.size() ? m_composites[at].width : m_advances.width(glyph);
}

QByteArray EmbeddedFont::subsetFontFile() const
{
    // Composite glyphs draw other glyphs: keep those too.
    std::vector<bool> keep = m_used;
    std::vector<int> work;
    for (int g = 0; g < m_numGlyphs; ++g)
        if (keep[size_t(g)])
            work.push_back(g);
    for (const Composite& c : m_composites)
        for (const ComponentGlyph& part : c.parts)
            work.push_back(part.glyph);
    while (!work.empty()) {
        const int g = work.back();
        work.pop_back();
        // Marked before its components are looked at, and kept glyphs are not queued again, so
        // components that refer to each other cannot loop forever.
        keep[size_t(g)] = true;
        for (int component : m_glyphs.components(g))
            if (component < m_numGlyphs && !keep[size_t(component)])
                work.push_back(component);
    }
    QByteArray glyf, loca;
    // Each glyph's start goes into loca before its data is added. A dropped glyph adds an offset
    // but no bytes, which marks it as empty and keeps later ids in place: sizes 10, 0 and 6 give
    // offsets 0, 12, 12 and the end 20.
    auto add = [&](QByteArrayView data) {
        put32(loca, quint32(glyf.size()));
        glyf += data;
        while (glyf.size() % 4)
            glyf += '\0';
    };
    for (int g = 0; g < m_numGlyphs; ++g)
        add(keep[size_t(g)] ? m_glyphs.data(g) : QByteArrayView());
    // Same order as in m_composites, since a composite's id is its position there plus
    // m_numGlyphs.
    for (const Composite& c : m_composites)
        add(compositeGlyph(m_glyphs, c.parts));
    // loca has one entry more than there are glyphs, to end the last one.
    put32(loca, quint32(glyf.size()));

    QByteArray head = m_head;
    set16(head, 8, 0); // checkSumAdjustment: readers of embedded fonts do not check it
    set16(head, 10, 0);
    set16(head, 50, 1); // long loca offsets
    std::map<QByteArray, QByteArray> tables{{"head", head}, {"hhea", hheaWithComposites()}, {"maxp", maxpWithComposites()},
                                            {"hmtx", hmtxWithComposites()}, {"loca", loca}, {"glyf", glyf}};
    // Glyph instructions depend on these tables, so they are copied whole where present. No cmap
    // is needed, as text codes are glyph ids already.
    for (const char* tag : {"cvt ", "fpgm", "prep"}) {
        const QByteArray t = m_font.fontTable(tag);
        if (!t.isEmpty())
            tables.emplace(QByteArray(tag), t);
    }
    return assembleFont(tables);
}

// With composite glyphs every glyph gets a full metric, so that theirs can
// follow: readers that go by the font's own advances (MuPDF's text) see the
// widths the PDF gives, and their box's left as left side bearing keeps their
// outlines where drawn.
QByteArray EmbeddedFont::hmtxWithComposites() const
{
    // hheaWithComposites() leaves its metric count alone in the same case, so the two tables keep
    // matching.
    if (m_composites.empty())
        return m_hmtx;
    const int metrics = this->metrics();
    QByteArray hmtx;
    hmtx.reserve((m_numGlyphs + qsizetype(m_composites.size())) * 4);
    for (int g = 0; g < m_numGlyphs; ++g) {
        put16(hmtx, u16(m_hmtx, qsizetype(std::min(g, metrics - 1)) * 4));
        // After the full metrics hmtx holds bearings alone, 2 bytes each: with 100 metrics, glyph
        // 102 has its bearing at 400 + 2 * 2 = 404.
        put16(hmtx, g < metrics ? u16(m_hmtx, qsizetype(g) * 4 + 2) : u16(m_hmtx, metrics * 4 + (g - metrics) * 2));
    }
    for (const Composite& c : m_composites) {
        put16(hmtx, quint16(c.advance));
        // Offset 2 of glyph data is the left edge of its box.
        put16(hmtx, quint16(s16(compositeGlyph(m_glyphs, c.parts), 2)));
    }
    return hmtx;
}

QByteArray EmbeddedFont::hheaWithComposites() const
{
    QByteArray hhea = m_hhea;
    if (m_composites.empty() || hhea.size() < 36)
        return hhea;
    int widest = u16(hhea, 10);
    for (const Composite& c : m_composites)
        widest = std::max(widest, c.advance);
    set16(hhea, 10, quint16(widest));
    // Has to equal the number of full metrics hmtxWithComposites() writes, or readers would take
    // bearings for advances.
    set16(hhea, 34, quint16(m_numGlyphs + int(m_composites.size())));
    return hhea;
}

QByteArray EmbeddedFont::maxpWithComposites() const
{
    QByteArray maxp = m_font.fontTable("maxp");
    if (m_composites.empty() || maxp.size() < 6)
        return maxp;
    // Must agree with the glyphs in loca, which has one entry more than this.
    set16(maxp, 4, quint16(m_numGlyphs + int(m_composites.size())));
    if (maxp.size() < 32) // version 0.5: glyph count only
        return maxp;
    int points = u16(maxp, 10), contours = u16(maxp, 12), elements = u16(maxp, 28), depth = u16(maxp, 30);
    for (const Composite& c : m_composites) {
        // A composite needs the points and contours of its parts together and one level more than
        // the deepest: parts of 20 and 35 points with depths 0 and 1 make 55 points and depth 2.
        // The font's own limits are raised where needed, never lowered.
        TrueTypeGlyphs::Extent sum;
        for (const ComponentGlyph& part : c.parts) {
            const TrueTypeGlyphs::Extent e = m_glyphs.extent(part.glyph);
            sum.points += e.points;
            sum.contours += e.contours;
            sum.depth = std::max(sum.depth, e.depth);
        }
        points = std::max(points, sum.points);
        contours = std::max(contours, sum.contours);
        elements = std::max(elements, int(c.parts.size()));
        depth = std::max(depth, sum.depth + 1);
    }
    set16(maxp, 10, quint16(std::min(points, 0xFFFF)));
    set16(maxp, 12, quint16(std::min(contours, 0xFFFF)));
    set16(maxp, 28, quint16(std::min(elements, 0xFFFF)));
    set16(maxp, 30, quint16(depth));
    return maxp;
}

// Writes each run of used glyphs as its first id and a list of widths: glyphs 3 and 4 of widths
// 500 and 600 become "3 [500 600 ]". Glyphs kept only as components are not in m_used and get no
// entry.
QByteArray EmbeddedFont::widths() const
{
    QByteArray w = "[";
    int g = 0;
    while (g < m_numGlyphs) {
        if (!m_used[size_t(g)]) {
            ++g;
            continue;
        }
        w += QByteArray::number(g) + " [";
        for (; g < m_numGlyphs && m_used[size_t(g)]; ++g) {
            appendNumber(w, width(quint32(g)));
            w += ' ';
        }
        w += "] ";
    }
    // Composite ids are consecutive, so one list holds them all.
    if (!m_composites.empty()) {
        w += QByteArray::number(m_numGlyphs) + " [";
        for (const Composite& c : m_composites) {
            appendNumber(w, c.width);
            w += ' ';
        }
        w += "] ";
    }
    w += ']';
    return w;
}

QByteArray EmbeddedFont::toUnicode() const
{
    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // Points into m_text and m_composites, which must not change while the map is being written.
    std::vector<std::pair<quint32, const QString*>> mapped;
    for (int g = 0; g < m_numGlyphs; ++g)
        if (m_used[size_t(g)] && !m_text[size_t(g)].isEmpty())
            mapped.emplace_back(quint32(g), &m_text[size_t(g)]);
    for (size_t i = 0; i < m_composites.size(); ++i)
        mapped.emplace_back(quint32(m_numGlyphs) + quint32(i), &m_composites[i].text);
    // A bfchar block may hold at most 100 entries, so 250 glyphs are written as blocks of 100, 100
    // and 50.
    for (size_t start = 0; start < mapped.size(); start += 100) {
        const size_t end = std::min(mapped.size(), start + 100);
        cmap += QByteArray::number(qsizetype(end - start)) + " beginbfchar\n";
        for (size_t i = start; i < end; ++i) {
            cmap += '<';
            appendHex16(cmap, mapped[i].first);
            cmap += "> <";
            // Text is written as UTF-16 units, so a character outside the basic plane comes out as
            // two, 8 hex digits.
            for (QChar c : *mapped[i].second)
                appendHex16(cmap, c.unicode());
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
}

void EmbeddedFont::write(ObjectWriter& writer) const
{
    // Numbers are reserved first because the objects refer to ones written after them. The font's
    // own number came with the constructor, so pages can name it before it is written.
    const int descendant = writer.reserve();
    const int descriptor = writer.reserve();
    const int file = writer.reserve();
    const int unicode = writer.reserve();
    // The subset tag differs with the glyphs kept, so readers never mix two subsets of one font.
    size_t seed = qHash(m_resourceName);
    for (int g = 0; g < m_numGlyphs; ++g)
        if (m_used[size_t(g)])
            seed = seed * 1000003u + size_t(g);
    for (const Composite& c : m_composites)
        for (const ComponentGlyph& part : c.parts)
            seed = seed * 1000003u + part.glyph * 65537u + quint16(part.dx) * 257u + quint16(part.dy);
    // Six base-26 digits of the seed, lowest first: 29 would give "DBAAAA".
    QByteArray tag(6, 'A');
    for (int i = 0; i < 6; ++i, seed /= 26)
        tag[i] = char('A' + seed % 26);
    const QByteArray name = tag + '+' + postScriptName(m_font);
    // Font units to thousandths of the em, as the descriptor wants: -431 at 2048 units per em
    // becomes -210.
    auto scaled = [this](int v) { return QByteArray::number(qRound(v * 1000.0 / m_unitsPerEm)); };

    writer.writeObject(m_objectNumber, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                                           " /Encoding /Identity-H /DescendantFonts [" +
                                           QByteArray::number(descendant) + " 0 R] /ToUnicode " +
                                           QByteArray::number(unicode) + " 0 R >>");
    writer.writeObject(descendant, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                                       " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                       " /FontDescriptor " + QByteArray::number(descriptor) +
                                       " 0 R /CIDToGIDMap /Identity /DW 1000 /W " + widths() + " >>");
    writer.writeObject(descriptor, "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [" +
                                       scaled(s16(m_head, 36)) + ' ' + scaled(s16(m_head, 38)) + ' ' +
                                       scaled(s16(m_head, 40)) + ' ' + scaled(s16(m_head, 42)) +
                                       "] /ItalicAngle 0 /Ascent " + scaled(s16(m_hhea, 4)) + " /Descent " +
                                       scaled(s16(m_hhea, 6)) + " /CapHeight " + scaled(s16(m_hhea, 4)) +
                                       " /StemV 80 /FontFile2 " + QByteArray::number(file) + " 0 R >>");
    const QByteArray fontFile = subsetFontFile();
    // Length1 is the font file's size before any stream compression.
    writer.writeStream(file, " /Length1 " + QByteArray::number(fontFile.size()), fontFile, true);
    writer.writeStream(unicode, {}, toUnicode(), true);
}

} // namespace report::pdf
