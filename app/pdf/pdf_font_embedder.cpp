#include "pdf/pdf_font_embedder.h"

#include "pdf/pdf_object_writer.h"
#include "pdf/sfnt_data.h"

#include <algorithm>
#include <map>

namespace report::pdf {

namespace {

using sfnt::s16;
using sfnt::u16;
using sfnt::u32;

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
void set16(QByteArray& t, qsizetype at, quint16 v)
{
    t[at] = char(v >> 8);
    t[at + 1] = char(v & 0xFF);
}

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
    quint32 offset = 12 + 16 * count;
    QByteArray body;
    for (const auto& [tag, data] : tables) {
        file += tag;
        put32(file, checksum(data));
        put32(file, offset + quint32(body.size()));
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
        const int record = 6 + 12 * i;
        const int platform = u16(table, record), encoding = u16(table, record + 2);
        const int length = u16(table, record + 8), offset = strings + u16(table, record + 10);
        if (u16(table, record + 6) != 2 || length == 0 || offset + length > table.size())
            continue;
        if (platform == 3 && encoding == 1) { // UTF-16BE
            QString style;
            for (int at = offset; at + 1 < offset + length; at += 2)
                style += QChar(u16(table, at));
            return style;
        }
        if (platform == 1 && encoding == 0)
            return QString::fromLatin1(table.constData() + offset, length);
    }
    return QString();
}

QByteArray postScriptName(const QRawFont& font)
{
    QByteArray name;
    for (QChar c : font.familyName() + u'-' + styleOf(font))
        if (c.unicode() > 32 && c.unicode() < 127 && !QStringLiteral("()<>[]{}/%#").contains(c))
            name += char(c.unicode());
    return name.isEmpty() ? QByteArrayLiteral("Font") : name;
}

} // namespace

bool EmbeddedFont::embeddable(const QRawFont& font)
{
    return font.isValid() && !font.fontTable("glyf").isEmpty() && !font.fontTable("loca").isEmpty() &&
           font.fontTable("head").size() >= 54 && font.fontTable("hhea").size() >= 36 &&
           !font.fontTable("hmtx").isEmpty() && font.fontTable("maxp").size() >= 6;
}

EmbeddedFont::EmbeddedFont(const QRawFont& font, QByteArray resourceName, int objectNumber)
    : m_font(font), m_advances(font), m_resourceName(std::move(resourceName)), m_objectNumber(objectNumber)
{
    m_head = font.fontTable("head");
    m_hhea = font.fontTable("hhea");
    m_loca = font.fontTable("loca");
    m_glyf = font.fontTable("glyf");
    m_hmtx = font.fontTable("hmtx");
    m_unitsPerEm = std::max<int>(1, u16(m_head, 18));
    m_longLoca = s16(m_head, 50) == 1;
    m_numGlyphs = u16(font.fontTable("maxp"), 4);
    m_used.assign(size_t(m_numGlyphs), false);
    m_text.resize(size_t(m_numGlyphs));
    if (m_numGlyphs > 0)
        m_used[0] = true; // .notdef is always in a subset
}

QByteArray EmbeddedFont::subsetFontFile() const
{
    auto glyphRange = [this](int g) -> std::pair<quint32, quint32> {
        if (m_longLoca)
            return {u32(m_loca, qsizetype(g) * 4), u32(m_loca, qsizetype(g) * 4 + 4)};
        return {u16(m_loca, qsizetype(g) * 2) * 2u, u16(m_loca, qsizetype(g) * 2 + 2) * 2u};
    };
    // Composite glyphs draw other glyphs: keep those too.
    std::vector<bool> keep = m_used;
    std::vector<int> work;
    for (int g = 0; g < m_numGlyphs; ++g)
        if (keep[size_t(g)])
            work.push_back(g);
    while (!work.empty()) {
        const int g = work.back();
        work.pop_back();
        const auto [from, to] = glyphRange(g);
        if (to <= from + 10 || to > quint32(m_glyf.size()) || s16(m_glyf, from) >= 0)
            continue;
        qsizetype at = from + 10;
        for (;;) {
            const quint16 flags = u16(m_glyf, at);
            const quint16 component = u16(m_glyf, at + 2);
            if (component < m_numGlyphs && !keep[component]) {
                keep[component] = true;
                work.push_back(component);
            }
            at += 4 + ((flags & 0x1) ? 4 : 2);
            if (flags & 0x8)
                at += 2;
            else if (flags & 0x40)
                at += 4;
            else if (flags & 0x80)
                at += 8;
            if (!(flags & 0x20) || at >= to)
                break;
        }
    }
    QByteArray glyf, loca;
    for (int g = 0; g < m_numGlyphs; ++g) {
        put32(loca, quint32(glyf.size()));
        if (!keep[size_t(g)])
            continue;
        const auto [from, to] = glyphRange(g);
        if (to > from && to <= quint32(m_glyf.size()))
            glyf += m_glyf.mid(from, to - from);
        while (glyf.size() % 4)
            glyf += '\0';
    }
    put32(loca, quint32(glyf.size()));

    QByteArray head = m_head;
    set16(head, 8, 0); // checkSumAdjustment: readers of embedded fonts do not check it
    set16(head, 10, 0);
    set16(head, 50, 1); // long loca offsets
    std::map<QByteArray, QByteArray> tables{{"head", head}, {"hhea", m_hhea}, {"maxp", m_font.fontTable("maxp")},
                                            {"hmtx", m_hmtx}, {"loca", loca}, {"glyf", glyf}};
    for (const char* tag : {"cvt ", "fpgm", "prep"}) {
        const QByteArray t = m_font.fontTable(tag);
        if (!t.isEmpty())
            tables.emplace(QByteArray(tag), t);
    }
    return assembleFont(tables);
}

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
    w += ']';
    return w;
}

QByteArray EmbeddedFont::toUnicode() const
{
    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<int> mapped;
    for (int g = 0; g < m_numGlyphs; ++g)
        if (m_used[size_t(g)] && !m_text[size_t(g)].isEmpty())
            mapped.push_back(g);
    for (size_t start = 0; start < mapped.size(); start += 100) {
        const size_t end = std::min(mapped.size(), start + 100);
        cmap += QByteArray::number(qsizetype(end - start)) + " beginbfchar\n";
        for (size_t i = start; i < end; ++i) {
            cmap += '<';
            appendHex16(cmap, quint32(mapped[i]));
            cmap += "> <";
            for (QChar c : m_text[size_t(mapped[i])])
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
    const int descendant = writer.reserve();
    const int descriptor = writer.reserve();
    const int file = writer.reserve();
    const int unicode = writer.reserve();
    // The subset tag differs with the glyphs kept, so readers never mix two subsets of one font.
    size_t seed = qHash(m_resourceName);
    for (int g = 0; g < m_numGlyphs; ++g)
        if (m_used[size_t(g)])
            seed = seed * 1000003u + size_t(g);
    QByteArray tag(6, 'A');
    for (int i = 0; i < 6; ++i, seed /= 26)
        tag[i] = char('A' + seed % 26);
    const QByteArray name = tag + '+' + postScriptName(m_font);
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
    writer.writeStream(file, " /Length1 " + QByteArray::number(fontFile.size()), fontFile, true);
    writer.writeStream(unicode, {}, toUnicode(), true);
}

} // namespace report::pdf
