/*
 * Turns a report's blocks into PDF pages, moving a cursor m_y down the page and starting a new one
 * when the next block would pass m_bottom. render() picks the canvas, and renderOn() builds a
 * PageWriter, which draws the first header at once. The layout pipeline then hands blocks to
 * add(), which queues captions or lets place() draw, move or split the block. Text goes out as
 * operators the layout made ahead, or as positioned glyphs where those cannot be used. finish()
 * must come last, as it places what is still queued.
 */
#include "pdf/report_renderer.h"

#include "base/freed_memory.h"
#include "pdf/block_layout.h"
#include "pdf/block_split.h"
#include "pdf/layout_pipeline.h"
#include "pdf/pdf_canvas.h"
#include "pdf/report_fonts.h"
#include "pdf/text_shaper.h"
#include "pdf/two_up_canvas.h"

#include <QBuffer>
#include <QImage>
#include <cmath>
#include <vector>

namespace report {

namespace {

// Places laid-out blocks on pages and draws them. Headers, and blocks whose
// text needs this thread's own fonts, are laid out here.
class PageWriter {
public:
    // `pdf`: the canvas itself when it is a PdfCanvas, whose lines' TJ arrays the layout makes ahead.
    PageWriter(const ReportDocument& doc, PageCanvas& canvas, PdfCanvas* pdf, QPaintDevice& layoutDevice,
               const ReportFontSet& fonts)
        : m_doc(doc), m_canvas(canvas), m_pdf(pdf), m_layout(fonts, &layoutDevice, frame(doc, pdf))
    {
        const QSizeF page = pageSizePoints(doc.format);
        m_pageSize = page;
        m_left = doc.margins.left;
        m_width = contentWidth(doc);
        m_bottom = page.height() - doc.margins.bottom;
        if (m_width <= 0 || m_bottom <= doc.margins.top)
            throw ReportLayoutError("The page margins leave no room for the report.");
        // Draws the first page's header, so it must follow the geometry set above. It does not
        // call newPage(): the canvas has to be ready for page one when it is passed in.
        startPage();
    }

    static qreal contentWidth(const ReportDocument& doc)
    {
        return pageSizePoints(doc.format).width() - doc.margins.left - doc.margins.right;
    }

    // Also given to the layout pipeline, so blocks laid out there get the same width, left margin
    // and choice of ready-made arrays as those laid out here. Static, as the constructor needs it
    // before the members are set.
    static LayoutFrame frame(const ReportDocument& doc, PdfCanvas* pdf)
    {
        return LayoutFrame{contentWidth(doc), doc.margins.left, pdf != nullptr};
    }

    // Uses `laid` up: it may be moved into the queue or swapped away while it is split, so the
    // caller must not rely on its content afterwards.
    void add(LaidBlock& laid)
    {
        if (!laid.portable)
            m_layout.lay(laid);
        const Block& block = laid.block;
        // Queued captions belong before the break. A page that holds nothing below its header is
        // not left, so two breaks in a row give no blank page.
        if (std::holds_alternative<PageBreakBlock>(block)) {
            placePending();
            if (m_y > m_bodyTop)
                nextPage();
            return;
        }
        // A space after a queued caption joins the queue, or the gap would be placed first and
        // part the caption from its block.
        if (keepsWithNext(block) || (!m_pending.empty() && std::holds_alternative<SpaceBlock>(block))) {
            m_pending.push_back(std::move(laid));
            return;
        }
        if (!m_pending.empty()) {
            // Move the captions to the next page when they and this block (or
            // the first part of a block taller than a page) do not fit here.
            qreal total = continues(laid) ? firstPartHeight(laid) : laid.height;
            for (const LaidBlock& p : m_pending)
                total += p.height;
            // With a body from 100 to 800 and m_y at 700, captions of 25 and a block of 90 would
            // end at 815, so all 115 move on together. A group taller than the whole body stays,
            // since a new page would not hold it either.
            if (m_y + total > m_bottom && m_y > m_bodyTop && total <= m_bottom - m_bodyTop)
                nextPage();
            placePending();
        }
        place(laid);
    }

    // Captions at the very end have no block to wait for and are placed as they are, before the
    // canvas is closed.
    void finish()
    {
        placePending();
        m_canvas.finish();
    }

private:
    static bool keepsWithNext(const Block& b)
    {
        if (const auto* r = std::get_if<RowBlock>(&b))
            return r->keepWithNext;
        if (const auto* t = std::get_if<TextBlock>(&b))
            return t->keepWithNext;
        if (const auto* x = std::get_if<BoxBlock>(&b))
            return x->keepWithNext;
        return false;
    }

    void placePending()
    {
        // Swapped out first, so the queue is already empty should place() throw part way.
        std::vector<LaidBlock> pending;
        pending.swap(m_pending);
        for (LaidBlock& p : pending)
            place(p);
    }

    // Taller than a whole page: split over pages rather than moved to the next.
    bool continues(const LaidBlock& laid) const { return laid.height > m_bottom - m_bodyTop && splittable(laid); }

    void place(LaidBlock& laid)
    {
        const qreal h = laid.height;
        // A block that ends exactly on m_bottom still fits.
        if (m_y + h <= m_bottom) {
            draw(laid);
            m_y += h;
            return;
        }
        if (std::holds_alternative<SpaceBlock>(laid.block)) { // space at a page end is dropped
            nextPage();
            return;
        }
        if (!continues(laid)) {
            // Already at the top of the body, so another page would give no more room.
            if (m_y <= m_bodyTop)
                throw tooTall(laid);
            nextPage();
            // Asked again because the header is built anew for each page and may be taller here: a
            // block that was merely moved can now exceed the body and need splitting.
            if (!continues(laid)) {
                if (m_y + h > m_bottom)
                    throw tooTall(laid);
                draw(laid);
                m_y += h;
                return;
            }
        }
        placeSplit(laid);
    }

    // Fills the rest of this page with what fits of the block and goes on
    // on the next pages, each part under the page's header and the note.
    void placeSplit(LaidBlock& laid)
    {
        // With a body from 100 to 800, a note of 20 and m_y at 500, a block of 1500 that can be
        // cut anywhere goes out as 300, 680 and 520. m_y is not advanced after a part that ends
        // its page, as nextPage() resets it.
        LaidBlock rest;
        while (m_y + laid.height > m_bottom) {
            // When no part fits, the next page is tried without the note, because `continue` skips
            // it. The block is given up only when a body with nothing else on it cannot take a
            // part either.
            if (!splitBlock(laid, m_bottom - m_y, rest)) {
                if (m_y <= m_bodyTop)
                    throw tooTall(laid);
                nextPage();
                continue;
            }
            draw(laid);
            nextPage();
            placeContinuedNote();
            std::swap(laid, rest);
        }
        draw(laid);
        m_y += laid.height;
    }

    void placeContinuedNote()
    {
        if (!m_doc.continuedNote)
            return;
        // Laid out at its first use and then drawn again from the same layout. Where it does not
        // fit under the header it is left out, and the block goes on without it.
        if (!m_noteLaid) {
            m_note.block = *m_doc.continuedNote;
            m_layout.lay(m_note);
            m_noteLaid = true;
        }
        if (m_y + m_note.height <= m_bottom) {
            draw(m_note);
            m_y += m_note.height;
        }
    }

    ReportLayoutError tooTall(const LaidBlock& laid) const
    {
        const auto* row = std::get_if<RowBlock>(&laid.block);
        if (row && !row->source.isEmpty())
            return ReportLayoutError(
                QStringLiteral("%1 cannot be printed: a line of it is taller than a page.").arg(row->source).toStdString());
        return ReportLayoutError("A block of the report is taller than a page.");
    }

    void startPage()
    {
        // Header blocks are drawn directly rather than through place(), so a header cannot start a
        // page of its own; page breaks in it are skipped and keep-with-next has no effect.
        m_y = m_doc.margins.top;
        m_bodyTop = m_y;
        if (m_doc.header) {
            for (Block& b : m_doc.header(m_pageIndex)) {
                if (std::holds_alternative<PageBreakBlock>(b))
                    continue;
                m_header.block = std::move(b);
                m_layout.lay(m_header);
                if (m_y + m_header.height > m_bottom)
                    throw ReportLayoutError("The report header is taller than a page.");
                draw(m_header);
                m_y += m_header.height;
            }
        }
        // From here on, m_y > m_bodyTop means that something stands below the header; add() and
        // place() rely on this to avoid blank pages and endless retries.
        m_bodyTop = m_y;
    }

    void nextPage()
    {
        // Laid-out lines share ownership of their shaped text, so queued blocks and the kept note
        // survive the cache being dropped. The page index must go up before startPage() passes it
        // to the header.
        m_layout.shaper().trimCache();
        m_canvas.newPage();
        ++m_pageIndex;
        startPage();
    }

    // --- drawing at m_y -----------------------------------------------------------------

    void draw(const LaidBlock& laid)
    {
        // Picks the overload by block type; a new kind of block does not compile until it has a
        // drawBlock of its own.
        std::visit([&](const auto& b) { drawBlock(b, laid); }, laid.block);
    }

    void drawBlock(const TextBlock&, const LaidBlock& laid)
    {
        if (m_pdf && laid.drawnAhead) {
            for (const DrawnLine& line : laid.drawn)
                drawAhead(line, laid, m_left, m_y);
            return;
        }
        for (const auto& line : laid.text)
            queueLine(line, laid.textArrays, m_left, m_y);
    }
    void drawBlock(const SpaceBlock&, const LaidBlock&) {}
    void drawBlock(const PageBreakBlock&, const LaidBlock&) {}
    void drawBlock(const StampBlock& b, const LaidBlock&)
    {
        TextShaper& shaper = m_layout.shaper();
        // The width is large enough that a stamp does not wrap. A line feed still ends the line,
        // and what follows it is not drawn.
        std::vector<TextShaper::Line> lines = shaper.wrap(b.text, b.style, 1e6);
        if (lines.empty() || !lines.front().shaped) // plain words only: a stamp is never complex text
            return;
        const TextShaper::Line& line = lines.front();
        const qsizetype count = line.to - line.from;
        std::vector<qreal> offsets(static_cast<size_t>(count));
        qreal pen = 0;
        for (qsizetype i = 0; i < count; ++i) {
            offsets[size_t(i)] = pen;
            pen += line.shaped->advances[line.from + i];
        }
        // The run's middle on the stamp's place: back half its width along the
        // turned baseline, and down a third of its ascent across it.
        const qreal angle = b.degrees * M_PI / 180, c = std::cos(angle), s = std::sin(angle);
        const QPointF centre(m_pageSize.width() / 2, m_pageSize.height() * b.down);
        // Page y grows downwards, hence the minus on the sine. For a width of 300 and an ascent of
        // 30, the origin is 150 left of and 10 below the centre at 0 degrees, and 10 right of and
        // 150 below it at 90, where the text runs upwards.
        const QPointF origin = centre - QPointF(c, -s) * (line.width / 2) + QPointF(s, c) * (line.ascent / 3);
        const QRgb color = b.style.color.isValid() ? b.style.color.rgba() : qRgb(0, 0, 0);
        m_canvas.turnedGlyphs(shaper.rawFont(line.font), color, line.shaped->glyphs.constData() + line.from,
                              offsets.data(), count, QStringView(line.shaped->text).mid(line.from, count), origin,
                              b.degrees);
    }
    void drawBlock(const RuleBlock& b, const LaidBlock&)
    {
        m_canvas.fillRect(QRectF(m_left, m_y, m_width, b.thickness), b.color);
    }
    void drawBlock(const RowBlock& b, const LaidBlock& laid) { drawRow(b, laid, m_left, m_y); }
    void drawBlock(const BoxBlock& b, const LaidBlock& laid)
    {
        const qreal inset = b.borderColor ? b.borderWidth : 0;
        // A stroke is centred on its path, so the path is drawn half a border inside the box. A
        // row of 200 by 50 with a border of 2 gives a box of 204 by 54 and a path of 202 by 52;
        // the content starts 2 in from the corner, clear of the stroke.
        const QRectF box(m_left, m_y, laid.row.width + 2 * inset, laid.row.height + 2 * inset);
        const qreal half = inset / 2;
        m_canvas.roundedRect(box.adjusted(half, half, -half, -half), b.radius, b.fill, b.borderColor, b.borderWidth);
        drawRow(b.content, laid, m_left + inset, m_y + inset, false); // the box is the background
    }

    void drawRow(const RowBlock& row, const LaidBlock& block, qreal left, qreal top, bool withBackground = true)
    {
        const LaidRow& laid = block.row;
        if (withBackground && row.background && *row.background != Qt::white) // the page is white already
            m_canvas.fillRect(QRectF(left, top, laid.width, laid.height), *row.background);
        const bool ahead = m_pdf && block.drawnAhead;
        size_t next = 0; // in block.drawn
        for (size_t i = 0; i < laid.cells.size(); ++i) {
            const Cell& content = row.cells[qsizetype(i)];
            if (content.fill) {
                const LaidCell& cell = laid.cells[i];
                // A cell with a minimum height gets a fill of that height, centred in the row: 20
                // in a row of 30 starts 5 down. Otherwise the fill takes the full row height.
                const qreal h = content.minHeight > 0 ? content.minHeight : laid.height;
                m_canvas.fillRect(QRectF(left + cell.x, top + (laid.height - h) / 2, cell.width, h), *content.fill);
            }
            if (ahead) {
                // One cursor serves all cells, so block.drawn must be in cell order; a line out of
                // order would stop the cursor and leave the rest undrawn. A cell without lines
                // moves nothing.
                for (; next < block.drawn.size() && block.drawn[next].cell == i; ++next)
                    drawAhead(block.drawn[next], block, left, top);
                continue;
            }
            const LaidCell& cell = laid.cells[i];
            for (const auto& line : cell.lines)
                queueLine(line, block.textArrays, left + cell.x, top);
        }
    }

    // A line whose operators the layout made: drawn from the block's own
    // arrays, or the long way when the canvas cannot embed its font.
    void drawAhead(const DrawnLine& line, const LaidBlock& block, qreal left, qreal top)
    {
        TextShaper& shaper = m_layout.shaper();
        // The line may have been shaped on another thread: its font is this shaper's of the same style.
        const QRawFont& font = shaper.rawFont(shaper.fontIndex(line.style));
        const std::string_view arrays(block.textArrays);
        // The operators come in two pieces, cut at yAt, with the baseline passed between them
        // because the page position is known only now. No x is passed, so it must already be in
        // the arrays, which is why frame() gives the layout the left margin. Glyphs and characters
        // share one index range.
        if (m_pdf->plainGlyphs(font, line.color, block.glyphs.data() + line.glyphFrom, line.glyphCount,
                               QStringView(block.chars).mid(line.glyphFrom, line.glyphCount),
                               arrays.substr(line.arrayFrom, line.yAt - line.arrayFrom), top + line.baseline,
                               arrays.substr(line.yAt, line.arrayTo - line.yAt)))
            return;
        if (std::holds_alternative<TextBlock>(block.block)) {
            queueLine(block.text[line.line], block.textArrays, left, top);
            return;
        }
        const LaidCell& cell = block.row.cells[line.cell];
        queueLine(cell.lines[line.line], block.textArrays, left + cell.x, top);
    }

    // Plain lines carry `shaped` and one glyph per character; complex ones carry `parts` instead.
    // `left` already includes the cell's x here, unlike in drawAhead().
    void queueLine(const PlacedLine& placed, const std::string& arrays, qreal left, qreal top)
    {
        const qreal oy = top + placed.baseline;
        const qreal x = left + placed.x;
        const TextShaper::Line& line = placed.line;
        TextShaper& shaper = m_layout.shaper();
        if (line.shaped) {
            const qsizetype count = line.to - line.from;
            // The line may have been shaped on another thread: its font is this shaper's of the same style.
            const QRawFont& font = shaper.rawFont(shaper.fontIndex(placed.style));
            const QStringView text = QStringView(line.shaped->text).mid(line.from, count);
            const quint32* glyphs = line.shaped->glyphs.constData() + line.from;
            if (m_pdf && placed.hasArray &&
                m_pdf->plainGlyphs(font, placed.color, glyphs, count, text,
                                   std::string_view(arrays).substr(placed.arrayFrom, placed.yAt - placed.arrayFrom), oy,
                                   std::string_view(arrays).substr(placed.yAt, placed.arrayTo - placed.yAt)))
                return;
            m_positions.resize(count);
            // The advances include the kerning towards the next glyph, so adding them up is
            // enough: from x 50, advances of 6 and 5 put three glyphs at 50, 56 and 61.
            qreal pen = x;
            for (qsizetype i = 0; i < count; ++i) {
                m_positions[i] = QPointF(pen, oy);
                pen += line.shaped->advances[line.from + i];
            }
            m_canvas.glyphs(font, placed.color, glyphs, m_positions.constData(), count, text, false);
            return;
        }
        // A shaped line reads as its whole text, given with its first run.
        bool first = true;
        for (const TextShaper::GlyphPart& part : line.parts) {
            m_positions.resize(part.positions.size());
            for (qsizetype i = 0; i < part.positions.size(); ++i)
                m_positions[i] = QPointF(part.positions[i].x() + x, part.positions[i].y() + oy);
            // part.font is an index into the list of the shaper that made the line and is used as
            // it stands, not looked up by style. Such lines must therefore come from this writer's
            // own m_layout, which is what add() does for blocks that are not portable.
            m_canvas.glyphs(shaper.rawFont(part.font), placed.color, part.glyphs.constData(), m_positions.constData(),
                            part.glyphs.size(), first ? QStringView(line.text) : QStringView(), true,
                            part.texts.size() == size_t(part.glyphs.size()) ? part.texts.data() : nullptr);
            first = false;
        }
    }

    const ReportDocument& m_doc;
    PageCanvas& m_canvas;
    // Null when pages go through another canvas; ready-made operators are then not used.
    PdfCanvas* m_pdf;
    BlockLayout m_layout;
    QSizeF m_pageSize;
    qreal m_left = 0, m_width = 0, m_bottom = 0;
    qreal m_y = 0, m_bodyTop = 0;
    int m_pageIndex = 0;
    LaidBlock m_header;
    LaidBlock m_note;
    bool m_noteLaid = false;
    std::vector<LaidBlock> m_pending;
    // Scratch space reused for every run. The canvas gets a pointer into it, and the next run
    // overwrites the content.
    QList<QPointF> m_positions;
};

void renderOn(const ReportDocument& doc, PageCanvas& canvas, PdfCanvas* pdf)
{
    // Text is laid out for a 72 dpi device, so one unit is one point on the page.
    QImage device(1, 1, QImage::Format_ARGB32);
    // 72 dots per inch over 0.0254 m is 2834.6 dots per metre, rounded to 2835.
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    const ReportFontSet fonts = currentFonts();
    PageWriter pages(doc, canvas, pdf, device, fonts);
    // Without a body the report is still one page with its header, drawn when `pages` was built.
    if (doc.body)
        LayoutPipeline::run(doc.body, fonts, PageWriter::frame(doc, pdf), [&](LaidBlock& b) { pages.add(b); });
    pages.finish();
}

} // namespace

void ReportRenderer::render(const ReportDocument& doc, QIODevice& out, const QString& title)
{
    // Last to go: what the allocators of the report's threads kept goes
    // back to the system, so a long report leaves little behind.
    const GiveBackFreedMemoryOnExit giveBack;
    if (doc.twoPerSheet) {
        const QSizeF sheet = pageSizePoints(PageFormat::A4Landscape);
        PdfCanvas canvas(out, sheet, title);
        TwoUpCanvas halves(canvas, sheet, doc.cutLineColor);
        // The halves are passed without the PdfCanvas: given that too, PageWriter would send
        // ready-made lines straight to the sheet, past the placing in halves. Layout still follows
        // doc.format, while the sheet is A4 landscape.
        renderOn(doc, halves, nullptr);
        return;
    }
    PdfCanvas canvas(out, pageSizePoints(doc.format), title);
    renderOn(doc, canvas, &canvas);
}

QByteArray ReportRenderer::renderToBytes(const ReportDocument& doc, const QString& title)
{
    // Holds the whole PDF in memory, unlike render() to a device. It is declared before the buffer
    // that writes into it, so it outlives it; if render() throws, no partial bytes are returned.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    render(doc, buffer, title);
    buffer.close();
    return bytes;
}

} // namespace report
