#include "pdf/block_layout.h"

#include "pdf/pdf_text_array.h"

#include <cmath>

namespace report {

namespace {

bool allPlain(const std::vector<PlacedLine>& lines)
{
    for (const PlacedLine& l : lines)
        if (!l.line.shaped)
            return false;
    return true;
}

} // namespace

BlockLayout::BlockLayout(ReportFontSet fonts, QPaintDevice* device, LayoutFrame frame)
    : m_shaper(std::move(fonts), device), m_frame(frame), m_width(frame.width)
{
}

void BlockLayout::lay(LaidBlock& laid)
{
    // A row's cells are kept for the next row laid out in this block's place,
    // their lines' memory with them.
    if (!std::holds_alternative<RowBlock>(laid.block) && !std::holds_alternative<BoxBlock>(laid.block))
        laid.row.cells.clear();
    laid.text.clear();
    laid.textArrays.clear();
    laid.drawnAhead = false;
    laid.drawn.clear();
    laid.glyphs.clear();
    laid.chars.clear();
    laid.height = measure(laid.block, laid);
    laid.portable = allPlain(laid.text);
    for (const LaidCell& c : laid.row.cells)
        laid.portable = laid.portable && allPlain(c.lines);
    if (m_frame.textArrays && laid.portable)
        writeTextArrays(laid);
}

// Each line starts where the page writer draws it: the same sums in the same
// order, so the same positions to the last bit.
void BlockLayout::writeTextArrays(LaidBlock& laid)
{
    qreal left = m_frame.left;
    if (const auto* box = std::get_if<BoxBlock>(&laid.block))
        left = m_frame.left + (box->borderColor ? box->borderWidth : 0);
    bool whole = true;
    for (size_t c = 0; c < laid.row.cells.size(); ++c) {
        LaidCell& cell = laid.row.cells[c];
        for (size_t i = 0; i < cell.lines.size(); ++i)
            whole = writeTextArray(cell.lines[i], quint32(c), quint32(i), left + cell.x + cell.lines[i].x, laid) && whole;
    }
    for (size_t i = 0; i < laid.text.size(); ++i)
        whole = writeTextArray(laid.text[i], 0, quint32(i), m_frame.left + laid.text[i].x, laid) && whole;
    laid.drawnAhead = whole;
}

// "1 0 0 1 x " and the TJ array, as PdfCanvas::plainGlyphs writes them around the y.
bool BlockLayout::writeTextArray(PlacedLine& placed, quint32 cell, quint32 index, qreal x, LaidBlock& laid)
{
    const TextShaper::Line& line = placed.line;
    std::string& out = laid.textArrays;
    placed.hasArray = true;
    placed.arrayFrom = quint32(out.size());
    const qsizetype count = line.to - line.from;
    if (count > 0) {
        out += "1 0 0 1 ";
        pdf::appendNumber(out, x);
        out += ' ';
    }
    placed.yAt = quint32(out.size());
    if (count > 0) {
        const TextShaper::Shaped& shaped = *line.shaped;
        qreal pen = x;
        pdf::appendTextArray(out, m_shaper.advances(line.font), m_shaper.rawFont(line.font).pixelSize(),
                             shaped.glyphs.constData() + line.from, count, [&](qsizetype i) {
                                 const qreal at = pen;
                                 pen += shaped.advances[line.from + i];
                                 return at;
                             });
    }
    placed.arrayTo = quint32(out.size());
    if (count <= 0)
        return true;
    DrawnLine& drawn = laid.drawn.emplace_back();
    drawn.style = placed.style;
    drawn.baseline = placed.baseline;
    drawn.color = placed.color;
    drawn.cell = cell;
    drawn.line = index;
    drawn.arrayFrom = placed.arrayFrom;
    drawn.yAt = placed.yAt;
    drawn.arrayTo = placed.arrayTo;
    drawn.glyphFrom = quint32(laid.glyphs.size());
    drawn.glyphCount = quint32(count);
    const TextShaper::Shaped& shaped = *line.shaped;
    laid.glyphs.insert(laid.glyphs.end(), shaped.glyphs.constData() + line.from, shaped.glyphs.constData() + line.to);
    const QStringView text = QStringView(shaped.text).mid(line.from, count);
    laid.chars.append(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
    // Plain shapings have a glyph per character; a line that has not is drawn the long way, and its block with it.
    return text.size() == count;
}

qreal BlockLayout::measure(const Block& block, LaidBlock& out)
{
    if (const auto* b = std::get_if<RowBlock>(&block)) {
        layoutRow(*b, m_width, out.row);
        return out.row.height;
    }
    if (const auto* b = std::get_if<BoxBlock>(&block)) {
        const qreal inset = b->borderColor ? b->borderWidth : 0;
        qreal width = m_width - 2 * inset;
        if (b->fitContent)
            width = std::min(width, naturalRowWidth(b->content));
        layoutRow(b->content, width, out.row);
        return out.row.height + 2 * inset;
    }
    if (const auto* b = std::get_if<TextBlock>(&block)) {
        qreal height = 0;
        fitParagraph(b->paragraph, m_width, m_width, 0, out.text, height);
        return height;
    }
    if (const auto* b = std::get_if<SpaceBlock>(&block))
        return b->height;
    if (const auto* b = std::get_if<RuleBlock>(&block))
        return b->thickness;
    return 0; // page breaks and stamps take no room
}

// Wraps a paragraph into `out`; `height` grows by what it takes. Returns the
// widest line (wider than `width` when a word does not fit).
qreal BlockLayout::placeParagraph(const Paragraph& p, qreal width, std::vector<PlacedLine>& out, qreal& height,
                                  TextShaper::Breaks breaks)
{
    height += p.spaceBefore;
    const QRgb color = p.style.color.isValid() ? p.style.color.rgba() : qRgb(0, 0, 0);
    std::vector<TextShaper::Line> lines = m_shaper.wrap(p.text, p.style, std::max<qreal>(width, 1), breaks);
    qreal widest = 0;
    for (TextShaper::Line& line : lines) {
        PlacedLine placed;
        placed.baseline = height + line.ascent;
        placed.color = color;
        placed.style = p.style;
        if (p.align == Align::Right)
            placed.x = width - line.width;
        else if (p.align == Align::Center)
            placed.x = (width - line.width) / 2;
        height += line.height;
        widest = std::max(widest, line.width);
        placed.line = std::move(line);
        out.push_back(std::move(placed));
    }
    return widest;
}

// A paragraph in a cell `outer` wide with `inner` between its paddings.
// Returns the x of the lines' box.
qreal BlockLayout::fitParagraph(const Paragraph& p, qreal inner, qreal outer, qreal paddingLeft,
                                std::vector<PlacedLine>& out, qreal& height)
{
    constexpr qreal minPadding = 3, minShrunkSize = 7.5, slack = 0.01;
    const size_t first = out.size();
    const qreal before = height;
    qreal widest = placeParagraph(p, inner, out, height, TextShaper::Breaks::BetweenWords);
    if (widest <= inner + slack)
        return paddingLeft;
    auto again = [&](const Paragraph& q, qreal width, TextShaper::Breaks breaks) {
        out.resize(first);
        height = before;
        return placeParagraph(q, width, out, height, breaks);
    };
    const qreal room = std::max(inner, outer - 2 * minPadding);
    const qreal left = room > inner ? (outer - room) / 2 : paddingLeft;
    if (room > inner && (widest = again(p, room, TextShaper::Breaks::BetweenWords)) <= room + slack)
        return left;
    Paragraph smaller = p;
    smaller.style.size = std::min(p.style.size, std::max(minShrunkSize, std::floor(p.style.size * room / widest * 4) / 4));
    if (smaller.style.size < p.style.size && again(smaller, room, TextShaper::Breaks::BetweenWords) <= room + slack)
        return left;
    // No size keeps every word whole: the text keeps its size and padding, and the words too long break.
    again(p, inner, TextShaper::Breaks::Anywhere);
    return paddingLeft;
}

qreal BlockLayout::naturalRowWidth(const RowBlock& row)
{
    qreal width = 0;
    for (const Cell& c : row.cells) {
        if (c.fixedWidth > 0) {
            width += c.fixedWidth;
            continue;
        }
        qreal widest = 0;
        for (const Paragraph& p : c.paragraphs)
            widest = std::max(widest, m_shaper.naturalWidth(p.text, p.style));
        width += c.padding.left + widest + c.padding.right;
    }
    return width;
}

// The width of each weighted cell: its share of what the fixed cells leave,
// or its least width where the share falls short; the others share the rest
// but keep half of their own share.
// Rows whose cells differ but whose weights add up alike (a total's label over
// the columns before the amounts) get the same widths for the same least widths.
void BlockLayout::shareWidths(const RowBlock& row, qreal width, std::vector<qreal>& widths)
{
    const qsizetype n = row.cells.size();
    widths.assign(size_t(n), 0);
    qreal free = width;
    qint64 weights = 0;
    bool least = false;
    for (const Cell& c : row.cells) {
        if (c.fixedWidth > 0)
            free -= c.fixedWidth;
        else
            weights += std::max(c.weight, 0);
        least = least || (c.fixedWidth <= 0 && c.minWidth > 0);
    }
    free = std::max<qreal>(free, 0);
    std::vector<bool>& pinned = m_pinned;
    pinned.assign(size_t(n), false);
    if (least) {
        // The cells without a least width keep half of their share at least:
        // past that, the least widths give way alike.
        qreal leastSum = 0;
        qint64 othersWeight = 0;
        for (const Cell& c : row.cells) {
            if (c.fixedWidth > 0)
                continue;
            leastSum += c.minWidth;
            if (c.minWidth <= 0)
                othersWeight += std::max(c.weight, 0);
        }
        const qreal budget = weights > 0 ? free - free * qreal(othersWeight) / qreal(weights) / 2 : free;
        const qreal scale = leastSum > budget ? budget / leastSum : 1;
        for (bool changed = true; changed;) {
            changed = false;
            const qreal perWeight = weights > 0 ? free / qreal(weights) : 0;
            for (qsizetype i = 0; i < n; ++i) {
                const Cell& c = row.cells[i];
                if (c.fixedWidth > 0 || pinned[size_t(i)] || c.minWidth * scale <= perWeight * std::max(c.weight, 0))
                    continue;
                pinned[size_t(i)] = true;
                widths[size_t(i)] = c.minWidth * scale;
                free = std::max<qreal>(free - widths[size_t(i)], 0);
                weights -= std::max(c.weight, 0);
                changed = true;
            }
        }
    }
    const qreal perWeight = weights > 0 ? free / qreal(weights) : 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Cell& c = row.cells[i];
        if (c.fixedWidth > 0)
            widths[size_t(i)] = c.fixedWidth;
        else if (!pinned[size_t(i)])
            widths[size_t(i)] = perWeight * std::max(c.weight, 0);
    }
}

void BlockLayout::layoutRow(const RowBlock& row, qreal width, LaidRow& out)
{
    out.width = width;
    out.height = 0;
    out.cells.resize(size_t(row.cells.size()));
    shareWidths(row, width, m_cellWidths);
    qreal x = 0;
    for (qsizetype i = 0; i < row.cells.size(); ++i) {
        const Cell& c = row.cells[i];
        LaidCell& laid = out.cells[size_t(i)];
        laid.x = x;
        laid.width = m_cellWidths[size_t(i)];
        laid.lines.clear();
        qreal h = c.padding.top;
        const qreal inner = laid.width - c.padding.left - c.padding.right;
        for (const Paragraph& p : c.paragraphs) {
            const size_t first = laid.lines.size();
            const qreal left = fitParagraph(p, inner, laid.width, c.padding.left, laid.lines, h);
            for (size_t k = first; k < laid.lines.size(); ++k)
                laid.lines[k].x += left;
        }
        h += c.padding.bottom;
        laid.height = std::max(h, c.minHeight);
        out.height = std::max(out.height, laid.height);
        x += laid.width;
    }
}

} // namespace report
