/*
 * Turns drawing calls into PDF page contents and writes the document around them. Shapes and text
 * gather in two buffers, m_shapes and m_text; writePage() joins them, text last, and hands the
 * result to a compressor, and writeCompressedPage() later writes the pages in order. Fonts are
 * embedded once and collect the glyphs used while pages are drawn, so they are written only in
 * finish(), with the page tree and the catalog. finish() must therefore come last, after the
 * drawing calls.
 */
#include "pdf/pdf_canvas.h"

#include "pdf/pdf_text_array.h"

#include <QDateTime>
#include <QIODevice>
#include <QPainterPath>
#include <cmath>
#include <utility>

namespace report {

using pdf::appendHex16;
using pdf::appendNumber;

namespace {

// Page contents are compressed at zlib's fastest level: nearly the size of
// the default level at a fraction of its time.
constexpr bool compressContents = true;

// Components are written as 0 to 1, so 255 becomes 1. `op` brings its own spaces or line end, and
// chooses between filling (rg) and stroking (RG).
void appendColor(std::string& out, QRgb color, const char* op)
{
    appendNumber(out, qRed(color) / 255.0);
    out += ' ';
    appendNumber(out, qGreen(color) / 255.0);
    out += ' ';
    appendNumber(out, qBlue(color) / 255.0);
    out += op;
}

// A template because page contents are std::string while objects are QByteArray. Each number is
// followed by a space, so an operator can come straight after.
template <typename Buffer>
void appendNumbers(Buffer& out, std::initializer_list<double> values)
{
    for (double v : values) {
        appendNumber(out, v);
        out += ' ';
    }
}

// Names alone could be shared by two different font files, so the head table is part of the key.
// The size is not: one embedded font serves all sizes of a face.
QByteArray fontKey(const QRawFont& raw)
{
    return raw.familyName().toUtf8() + '\0' + raw.styleName().toUtf8() + '\0' + raw.fontTable("head");
}

} // namespace

PdfCanvas::PdfCanvas(QIODevice& out, QSizeF pageSize, const QString& title)
    : m_writer(out), m_pageSize(pageSize), m_title(title)
{
    // These numbers are taken first because page objects refer to the page tree and the resources
    // long before finish() writes them.
    m_catalog = m_writer.reserve();
    m_pages = m_writer.reserve();
    m_info = m_writer.reserve();
    m_resources = m_writer.reserve();
    m_shapes.reserve(1 << 14);
    m_text.reserve(1 << 16);
}

PdfCanvas::~PdfCanvas() = default;

void PdfCanvas::fillRect(const QRectF& rect, const QColor& color)
{
    appendColor(m_shapes, color.rgb(), " rg ");
    // A PDF rectangle starts at its lower left corner, which is the bottom edge in page
    // coordinates.
    appendNumbers(m_shapes, {rect.x(), pdfY(rect.bottom()), rect.width(), rect.height()});
    m_shapes += "re f\n";
}

// Writes only the coordinates, turned to PDF's y axis. The caller adds the operator, so the same
// call serves lines and curve points as well as moves.
void PdfCanvas::moveTo(std::string& out, qreal x, qreal y)
{
    appendNumbers(out, {x, pdfY(y)});
}

void PdfCanvas::roundedRect(const QRectF& rect, qreal radius, const std::optional<QColor>& fill,
                            const std::optional<QColor>& border, qreal borderWidth)
{
    const bool stroke = border && borderWidth > 0;
    if (!fill && !stroke)
        return;
    if (fill)
        appendColor(m_shapes, fill->rgb(), " rg ");
    if (stroke) {
        appendColor(m_shapes, border->rgb(), " RG ");
        appendNumber(m_shapes, borderWidth);
        m_shapes += " w ";
    }
    // The radius is held to half the shorter side, so that opposite corners do not overlap: a box
    // of 100 by 10 with radius 8 gets 5. A negative radius becomes 0, which gives square corners.
    const qreal r = std::max<qreal>(0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    const qreal k = r * 0.5523; // control point distance of a quarter circle
    const qreal l = rect.left(), t = rect.top(), rr = rect.right(), b = rect.bottom();
    auto curve = [&](qreal x1, qreal y1, qreal x2, qreal y2, qreal x3, qreal y3) {
        moveTo(m_shapes, x1, y1);
        moveTo(m_shapes, x2, y2);
        moveTo(m_shapes, x3, y3);
        m_shapes += "c ";
    };
    // The path runs clockwise on the page from the end of the top left corner: an edge, then a
    // curve, four times, back to its start.
    moveTo(m_shapes, l + r, t);
    m_shapes += "m ";
    moveTo(m_shapes, rr - r, t);
    m_shapes += "l ";
    curve(rr - r + k, t, rr, t + r - k, rr, t + r);
    moveTo(m_shapes, rr, b - r);
    m_shapes += "l ";
    curve(rr, b - r + k, rr - r + k, b, rr - r, b);
    moveTo(m_shapes, l + r, b);
    m_shapes += "l ";
    curve(l + r - k, b, l, b - r + k, l, b - r);
    moveTo(m_shapes, l, t + r);
    m_shapes += "l ";
    curve(l, t + r - k, l + r - k, t, l + r, t);
    // The path is closed, then filled and stroked (B), only filled (f) or only stroked (S). The
    // early return above rules out neither.
    m_shapes += fill && stroke ? "h B\n" : fill ? "h f\n" : "h S\n";
}

// Looks first among the raw fonts seen before, then by key for the same face in another QRawFont,
// and embeds the font only when both fail. Null means it cannot be embedded and the caller has to
// do without.
pdf::EmbeddedFont* PdfCanvas::fontFor(const QRawFont& raw)
{
    for (const FontUse& use : m_recent)
        if (use.raw == raw)
            return use.font;
    const QByteArray key = fontKey(raw);
    pdf::EmbeddedFont* font = nullptr;
    for (const auto& [k, f] : m_fontsByKey)
        if (k == key)
            font = f;
    if (!font && pdf::EmbeddedFont::embeddable(raw)) {
        // The object number is reserved now and the font written in finish(), when its glyphs are
        // known. Names count up: F1, F2 and so on.
        m_fonts.push_back(std::make_unique<pdf::EmbeddedFont>(
            raw, "F" + QByteArray::number(qsizetype(m_fonts.size() + 1)), m_writer.reserve()));
        font = m_fonts.back().get();
        m_fontsByKey.emplace_back(key, font);
    }
    // A null result is remembered too, so a font that cannot be embedded is not examined again for
    // the same raw font.
    m_recent.push_back(FontUse{raw, font});
    return font;
}

void PdfCanvas::outlineGlyphs(const QRawFont& raw, QRgb color, const quint32* glyphs, const QPointF* positions,
                              qsizetype count, QStringView text)
{
    // Drawn in turn with the shapes, so they sit where the painter order puts them.
    std::string& out = m_shapes;
    // The outlines are plain shapes to a reader; the marked text around them is what can be copied
    // or searched.
    if (!text.isEmpty())
        out += "/Span <</ActualText " + pdf::utf16Hex(text.toString()).toStdString() + ">> BDC\n";
    appendColor(out, color, " rg\n");
    for (qsizetype i = 0; i < count; ++i) {
        // A glyph without an outline, such as a space, would otherwise leave a fill with no path.
        const QPainterPath path = raw.pathForGlyph(glyphs[i]);
        if (path.isEmpty())
            continue;
        const QPointF at = positions[i];
        for (int e = 0; e < path.elementCount(); ++e) {
            const QPainterPath::Element el = path.elementAt(e);
            moveTo(out, at.x() + el.x, at.y() + el.y);
            if (el.isMoveTo())
                out += "m ";
            else if (el.isLineTo())
                out += "l ";
            else if (el.isCurveTo()) {
                // QPainterPath keeps a cubic curve as three elements, the first control point and
                // two data elements. Both data elements are written here and then skipped, or the
                // loop would take them for elements of their own.
                for (int k = 1; k <= 2; ++k)
                    moveTo(out, at.x() + path.elementAt(e + k).x, at.y() + path.elementAt(e + k).y);
                out += "c ";
                e += 2;
            }
        }
        out += "f\n";
    }
    if (!text.isEmpty())
        out += "EMC\n";
}

// Writes the font and colour only when they differ from what m_text already set. The remembered
// state holds for one page's text; writePage() resets it, and anything else that changes font or
// colour in m_text would have to update it.
void PdfCanvas::selectTextFont(pdf::EmbeddedFont& font, qreal size, QRgb color)
{
    if (&font != m_textFont || size != m_textSize) {
        m_text += '/';
        m_text.append(font.resourceName().constData(), size_t(font.resourceName().size()));
        m_text += ' ';
        appendNumber(m_text, size);
        m_text += " Tf\n";
        m_textFont = &font;
        m_textSize = size;
    }
    // A flag tells that no colour is set yet, since no QRgb value could be set aside to mean it.
    if (!m_textColorSet || color != m_textColor) {
        appendColor(m_text, color, " rg\n");
        m_textColor = color;
        m_textColorSet = true;
    }
}

void PdfCanvas::turnedGlyphs(const QRawFont& raw, QRgb color, const quint32* glyphs, const qreal* offsets,
                             qsizetype count, QStringView text, QPointF origin, qreal degrees)
{
    pdf::EmbeddedFont* font = count > 0 ? fontFor(raw) : nullptr;
    if (!font) // a stamp is decoration: a font that cannot be embedded leaves it out
        return;
    selectTextFont(*font, raw.pixelSize(), color);
    const qreal angle = degrees * M_PI / 180;
    const qreal c = std::cos(angle), s = std::sin(angle);
    m_text += "/Span <</ActualText " + pdf::utf16Hex(text.toString()).toStdString() + ">> BDC\n";
    const QString chars = text.toString();
    const QList<quint32> nominal = raw.glyphIndexesForString(chars);
    for (qsizetype i = 0; i < count; ++i) {
        // The glyph is mapped to a character only when it is that character's own glyph in the
        // font; otherwise it is used without a text, and the marked text stands for the whole run.
        const qsizetype at = nominal.indexOf(glyphs[i]);
        font->use(glyphs[i], at >= 0 && !chars[at].isSurrogate() ? text.mid(at, 1) : QStringView());
        // Page y grows downwards, PDF y upwards: a counter-clockwise turn on the page.
        appendNumbers(m_text, {c, s, -s, c, origin.x() + offsets[i] * c, pdfY(origin.y() - offsets[i] * s)});
        m_text += "Tm [<";
        appendHex16(m_text, glyphs[i]);
        m_text += ">] TJ\n";
    }
    m_text += "EMC\n";
}

void PdfCanvas::dashedLine(QPointF from, QPointF to, const QColor& color, qreal width)
{
    appendColor(m_shapes, color.rgb(), " RG ");
    appendNumber(m_shapes, width);
    // Dashes of 4 with gaps of 3. The pattern is set back to solid after the stroke, or borders
    // drawn later on the page would be dashed too.
    m_shapes += " w [4 3] 0 d ";
    moveTo(m_shapes, from.x(), from.y());
    m_shapes += "m ";
    moveTo(m_shapes, to.x(), to.y());
    m_shapes += "l S [] 0 d\n";
}

void PdfCanvas::glyphs(const QRawFont& raw, QRgb color, const quint32* glyphs, const QPointF* positions,
                       qsizetype count, QStringView text, bool complexText, const GlyphText* glyphTexts)
{
    if (count <= 0)
        return;
    pdf::EmbeddedFont* embedded = fontFor(raw);
    // Without an embedded font the glyphs become filled outlines. These go into the shapes and so
    // lie beneath the page's text.
    if (!embedded)
        return outlineGlyphs(raw, color, glyphs, positions, count, text);
    pdf::EmbeddedFont& font = *embedded;
    const qreal size = raw.pixelSize();
    selectTextFont(font, size, color);

    // What each glyph reads as: one character per glyph for plain text; for
    // shaped text the whole run is marked as its text, and each glyph maps to
    // what it stands for, or else, when it is a character's own glyph in the
    // font, to that character.
    if (!complexText && text.size() == count) {
        for (qsizetype i = 0; i < count; ++i)
            font.use(glyphs[i], text.mid(i, 1));
        writeGlyphLines(font, size, glyphs, positions, count);
        return;
    }
    const QString chars = text.toString();
    // The glyph the font gives each character before any shaping, used below to recognise glyphs
    // that shaping left alone.
    const QList<quint32> nominal = raw.glyphIndexesForString(chars);
    m_drawnGlyphs.clear();
    m_drawnPositions.clear();
    for (qsizetype i = 0; i < count;) {
        // The count must stay within this run, as that many glyphs and positions are read from
        // here on.
        if (glyphTexts && glyphTexts[i].drawnAsOne > 1 && i + glyphTexts[i].drawnAsOne <= count) {
            const qsizetype n = glyphTexts[i].drawnAsOne;
            // When the glyphs cannot be joined, the loop falls through and draws them one by one,
            // the first still carrying the syllable's text.
            if (const auto one = drawnAsOne(font, size, glyphs + i, positions + i, n, glyphTexts[i].text)) {
                m_drawnGlyphs.push_back(*one);
                m_drawnPositions.push_back(positions[i]);
                i += n;
                continue;
            }
        }
        if (glyphTexts && !glyphTexts[i].text.isEmpty()) {
            font.use(glyphs[i], glyphTexts[i].text);
        } else {
            const qsizetype at = nominal.indexOf(glyphs[i]);
            font.use(glyphs[i], at >= 0 && at < chars.size() && !chars[at].isSurrogate() ? text.mid(at, 1)
                                                                                        : QStringView());
        }
        m_drawnGlyphs.push_back(glyphs[i]);
        m_drawnPositions.push_back(positions[i]);
        ++i;
    }
    // The marked text covers the run as a whole, in reading order, whatever order the glyphs are
    // drawn in.
    m_text += "/Span <</ActualText " + pdf::utf16Hex(chars).toStdString() + ">> BDC\n";
    writeGlyphLines(font, size, m_drawnGlyphs.data(), m_drawnPositions.data(), qsizetype(m_drawnGlyphs.size()));
    m_text += "EMC\n";
}

std::optional<quint32> PdfCanvas::drawnAsOne(pdf::EmbeddedFont& font, qreal size, const quint32* glyphs,
                                             const QPointF* positions, qsizetype count, const QString& text)
{
    // The parts keep their places to a unit of the font's grid (a thousandth of an em or finer).
    const qreal scale = font.unitsPerEm() / size;
    std::vector<pdf::ComponentGlyph> parts;
    parts.reserve(size_t(count));
    for (qsizetype k = 0; k < count; ++k) {
        const qreal dx = std::round((positions[k].x() - positions[0].x()) * scale);
        const qreal dy = std::round((positions[0].y() - positions[k].y()) * scale); // PDF y grows upwards
        // Glyph ids and offsets are stored in 16 bits; a part out of range gives up the joining
        // rather than being cut short.
        if (glyphs[k] > 0xFFFF || std::abs(dx) > 32767 || std::abs(dy) > 32767)
            return std::nullopt;
        parts.push_back({quint16(glyphs[k]), qint16(dx), qint16(dy)});
    }
    return font.composite(parts, text);
}

void PdfCanvas::writeGlyphLines(const pdf::EmbeddedFont& font, qreal size, const quint32* glyphs,
                                const QPointF* positions, qsizetype count)
{
    qsizetype i = 0;
    while (i < count) {
        // One TJ for each stretch of glyphs on one baseline.
        const qreal y = positions[i].y();
        qsizetype end = i + 1;
        // Compared exactly, so a mark raised by a fraction of a point starts a stretch of its own.
        // Baselines 100, 100 and 98 make two stretches.
        while (end < count && positions[end].y() == y)
            ++end;
        m_text += "1 0 0 1 ";
        appendNumbers(m_text, {positions[i].x(), pdfY(y)});
        m_text += "Tm ";
        // Positions are looked up relative to the stretch, so `k` counts from 0 at glyph i.
        pdf::appendTextArray(m_text, font, size, glyphs + i, end - i,
                             [&](qsizetype k) { return positions[i + k].x(); });
        i = end;
    }
}

// Takes text whose array was prepared beforehand. `start` must hold the matrix up to and including
// x, as only y and the operator are added here. False comes back before anything is written, so
// the caller can still draw the run another way; an empty run counts as drawn.
bool PdfCanvas::plainGlyphs(const QRawFont& raw, QRgb color, const quint32* glyphs, qsizetype count, QStringView text,
                            std::string_view start, qreal y, std::string_view textArray)
{
    if (count <= 0)
        return true;
    if (text.size() != count)
        return false;
    pdf::EmbeddedFont* font = fontFor(raw);
    if (!font)
        return false;
    selectTextFont(*font, raw.pixelSize(), color);
    // The prepared array does not tell the font which glyphs it holds, so they are reported here.
    for (qsizetype i = 0; i < count; ++i)
        font->use(glyphs[i], text.mid(i, 1));
    m_text += start;
    appendNumber(m_text, pdfY(y));
    m_text += " Tm ";
    m_text += textArray;
    return true;
}

void PdfCanvas::writePage()
{
    // Both numbers are fixed before the contents are ready, so that the page can be written later,
    // once it is compressed.
    const int page = m_writer.reserve();
    const int contents = m_writer.reserve();
    // Text goes after the shapes in the same buffer, kept from page to page.
    if (!m_text.empty()) {
        // m_text holds no BT or ET of its own, so this is the one place where a text object opens
        // and closes.
        m_shapes += "BT\n";
        m_shapes += m_text;
        m_shapes += "ET\n";
    }
    if constexpr (compressContents) {
        // The compressors are used in a circle. When all are busy, the next in turn is the one
        // with the oldest page, so that page is waited for and written first: with three of them,
        // the fourth page waits for the first.
        if (m_compressing.size() == compressorCount)
            writeCompressedPage(); // frees the compressor next in turn
        m_compressors[m_nextCompressor].start(m_shapes); // hands back a cleared buffer
        m_compressing.push_back(Compressing{page, contents, m_nextCompressor});
        m_nextCompressor = (m_nextCompressor + 1) % compressorCount;
    } else {
        m_writer.writeStream(contents, {}, m_shapes, false);
        writePageObject(page, contents);
    }
    m_shapes.clear();
    m_text.clear();
    // A new page's contents start without a font and with the default colour, so both must be
    // selected again. The size -1 matches no real one.
    m_textFont = nullptr;
    m_textSize = -1;
    m_textColorSet = false;
}

void PdfCanvas::writeCompressedPage()
{
    if (m_compressing.empty())
        return;
    // Oldest first, which keeps m_pageObjects in page order whichever compressor is done first.
    const Compressing done = m_compressing.front();
    m_compressing.pop_front();
    m_writer.writeDeflatedStream(done.contents, {}, m_compressors[done.compressor].wait());
    writePageObject(done.page, done.contents);
}

void PdfCanvas::writePageObject(int page, int contents)
{
    QByteArray object = "<< /Type /Page /Parent " + QByteArray::number(m_pages) + " 0 R /MediaBox [0 0 ";
    appendNumbers(object, {m_pageSize.width(), m_pageSize.height()});
    object += "] /Resources " + QByteArray::number(m_resources) + " 0 R /Contents " + QByteArray::number(contents) +
              " 0 R >>";
    m_writer.writeObject(page, object);
    m_pageObjects.push_back(page);
}

// Ends the current page. The first page needs no call and finish() ends the last, so two calls
// make three pages.
void PdfCanvas::newPage() { writePage(); }

void PdfCanvas::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // The last page has had no newPage() after it. It is written even when nothing was drawn on
    // it.
    writePage();
    // The pages still being compressed add themselves to m_pageObjects here, before the list of
    // kids is built from it.
    while (!m_compressing.empty())
        writeCompressedPage();
    QByteArray fonts;
    for (const auto& font : m_fonts) {
        font->write(m_writer);
        fonts += '/' + font->resourceName() + ' ' + QByteArray::number(font->objectNumber()) + " 0 R ";
    }
    m_writer.writeObject(m_resources, "<< /Font << " + fonts + ">> /ProcSet [/PDF /Text] >>");
    QByteArray kids;
    kids.reserve(qsizetype(m_pageObjects.size()) * 8);
    for (int p : m_pageObjects)
        kids += QByteArray::number(p) + " 0 R ";
    m_writer.writeObject(m_pages, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                                      QByteArray::number(qsizetype(m_pageObjects.size())) + " >>");
    m_writer.writeObject(m_catalog, "<< /Type /Catalog /Pages " + QByteArray::number(m_pages) + " 0 R >>");
    // Taken in UTC, to agree with the Z that closes the date below.
    const QByteArray date = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    m_writer.writeObject(m_info, "<< /Title " + pdf::utf16Hex(m_title) + " /Creator " +
                                     pdf::utf16Hex(QStringLiteral("Tandrel Plus")) + " /Producer " +
                                     pdf::utf16Hex(QStringLiteral("Tandrel Plus")) + " /CreationDate (D:" + date +
                                     "Z) >>");
    // Comes after the reserved objects have been written, since it closes the document with the
    // catalog and the info as its entry points.
    m_writer.finish(m_catalog, m_info);
}

} // namespace report
