/*
 * Parts a laid-out row, box or text block in two at a given height. columnsOf() gives the three
 * kinds one shape, a list of columns pointing at the lines inside the block, so measuring and
 * moving are written once. splitBlock() first counts what fits in each column without changing
 * anything, then moves the remaining lines into `rest` and works out both heights.
 */
#include "pdf/block_split.h"

#include <algorithm>

namespace report {

namespace {

qreal lineTop(const PlacedLine& l) { return l.baseline - l.line.ascent; }
qreal lineBottom(const PlacedLine& l) { return lineTop(l) + l.line.height; }

// The lines of a box, a row or a text block, one column per cell.
struct Column {
    std::vector<PlacedLine>* lines;
    qreal paddingTop = 0, paddingBottom = 0;
    qreal* height; // the cell's height, or null for a text block
};

const RowBlock* contentRow(const Block& block)
{
    if (const auto* row = std::get_if<RowBlock>(&block))
        return row;
    if (const auto* box = std::get_if<BoxBlock>(&block))
        return &box->content;
    return nullptr;
}

qreal borderInset(const Block& block)
{
    const auto* box = std::get_if<BoxBlock>(&block);
    return box && box->borderColor ? box->borderWidth : 0;
}

// The columns borrow from `laid`: they hold pointers to its line vectors and cell heights. They go
// stale when the block is destroyed or its list of cells is replaced, so take them after such a
// change.
std::vector<Column> columnsOf(LaidBlock& laid)
{
    std::vector<Column> columns;
    if (const RowBlock* row = contentRow(laid.block)) {
        for (size_t i = 0; i < laid.row.cells.size(); ++i) {
            const Padding& padding = row->cells[qsizetype(i)].padding;
            columns.push_back(Column{&laid.row.cells[i].lines, padding.top, padding.bottom, &laid.row.cells[i].height});
        }
    } else {
        columns.push_back(Column{&laid.text, 0, 0, nullptr});
    }
    return columns;
}

// How many of the column's lines end within `room`.
size_t linesWithin(const Column& c, qreal room)
{
    // Counting stops at the first line that does not fit, since only a leading run of lines can
    // stay. With line bottoms at 12, 24 and 36, a bottom padding of 4 and a room of 30, the count
    // is 2 (24 + 4 fits, 36 + 4 does not).
    size_t n = 0;
    while (n < c.lines->size() && lineBottom((*c.lines)[n]) + c.paddingBottom <= room)
        ++n;
    return n;
}

} // namespace

bool splittable(const LaidBlock& laid)
{
    return std::holds_alternative<RowBlock>(laid.block) || std::holds_alternative<BoxBlock>(laid.block) ||
           std::holds_alternative<TextBlock>(laid.block);
}

qreal firstPartHeight(const LaidBlock& laid)
{
    qreal height = 0;
    // The cast only satisfies the pointers in Column; nothing is written through them here.
    for (const Column& c : columnsOf(const_cast<LaidBlock&>(laid)))
        if (!c.lines->empty())
            height = std::max(height, lineBottom(c.lines->front()) + c.paddingBottom);
    return height + 2 * borderInset(laid.block);
}

bool splitBlock(LaidBlock& laid, qreal room, LaidBlock& rest)
{
    const qreal inset = borderInset(laid.block);
    // Each part draws a border of its own at top and bottom, so the lines get the room less two
    // insets: 100 with a border of 1 leaves 98.
    room -= 2 * inset;
    std::vector<Column> columns = columnsOf(laid);
    std::vector<size_t> kept;
    size_t keptLines = 0, movedLines = 0;
    for (const Column& c : columns) {
        kept.push_back(linesWithin(c, room));
        if (kept.back() == 0 && !c.lines->empty())
            return false;
        keptLines += kept.back();
        movedLines += c.lines->size() - kept.back();
    }
    if (keptLines == 0 || movedLines == 0) // tall for another reason than its lines
        return false;
    rest.block = laid.block;
    // Copied whole so that `rest` has as many cells as `laid`; the copied lines are replaced
    // below.
    rest.row = laid.row;
    rest.text.clear();
    rest.textArrays = laid.textArrays;
    rest.portable = laid.portable;
    // The lines move: both parts draw them one by one.
    laid.drawnAhead = false;
    rest.drawnAhead = false;
    std::vector<Column> restColumns = columnsOf(rest);
    qreal firstHeight = 0, restHeight = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        std::vector<PlacedLine>& lines = *columns[i].lines;
        std::vector<PlacedLine>& moved = *restColumns[i].lines;
        moved.assign(lines.begin() + qsizetype(kept[i]), lines.end());
        lines.resize(kept[i]);
        // The part kept ends under its last line; the rest starts at the top padding.
        const qreal first = lines.empty() ? 0 : lineBottom(lines.back()) + columns[i].paddingBottom;
        qreal second = 0;
        if (!moved.empty()) {
            // Moving all lines by one amount keeps their spacing. A first line whose top was at 60
            // under a padding of 4 gives a shift of 56.
            const qreal shift = lineTop(moved.front()) - restColumns[i].paddingTop;
            for (PlacedLine& l : moved)
                l.baseline -= shift;
            second = lineBottom(moved.back()) + restColumns[i].paddingBottom;
        }
        // A cell without lines keeps its old height in the first part and gets 0 in the rest.
        if (columns[i].height) {
            *columns[i].height = lines.empty() && moved.empty() ? *columns[i].height : first;
            *restColumns[i].height = second;
        }
        firstHeight = std::max(firstHeight, first);
        restHeight = std::max(restHeight, second);
    }
    if (contentRow(laid.block)) {
        laid.row.height = firstHeight;
        rest.row.height = restHeight;
    }
    laid.height = firstHeight + 2 * inset;
    rest.height = restHeight + 2 * inset;
    return true;
}

} // namespace report
