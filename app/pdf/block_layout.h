#pragma once

#include "pdf/report_document.h"
#include "pdf/text_shaper.h"

#include <string>
#include <vector>

class QPaintDevice;

namespace report {

// One wrapped line of a cell or text block, ready to draw.
struct PlacedLine {
    TextShaper::Line line;
    TextStyle style;    // the style it was shaped in (a word too wide is shaped smaller)
    qreal x = 0;        // from the cell's left
    qreal baseline = 0; // from the cell's top
    QRgb color = 0;
    // The line's text operators in its block's textArrays, when made ahead:
    // [arrayFrom, yAt) is "1 0 0 1 x ", the page's y goes next, then "Tm " and
    // [yAt, arrayTo), the TJ array.
    bool hasArray = false;
    quint32 arrayFrom = 0, yAt = 0, arrayTo = 0;
};

// A plain line whose text operators the layout made ahead, with what the page
// writer needs to draw it: a block's lines in one array, their glyphs and
// characters in two more, so that drawing reads memory in order rather than
// each cell's lines and each line's shaping.
struct DrawnLine {
    TextStyle style;
    qreal baseline = 0; // from the block's top
    QRgb color = 0;
    quint32 cell = 0;   // in the row, 0 in a text block
    quint32 line = 0;   // in the cell's (or text block's) lines
    quint32 arrayFrom = 0, yAt = 0, arrayTo = 0; // as PlacedLine's
    quint32 glyphFrom = 0, glyphCount = 0;        // in the block's glyphs and chars
};

// One cell's wrapped content.
struct LaidCell {
    qreal x = 0;
    qreal width = 0;
    qreal height = 0;
    std::vector<PlacedLine> lines;
};

struct LaidRow {
    qreal width = 0;
    qreal height = 0;
    std::vector<LaidCell> cells; // as the row's cells
};

// A block with its layout at the page's width: how tall it is and where its text goes.
struct LaidBlock {
    Block block;
    qreal height = 0;
    LaidRow row;                  // rows, and the content of boxes
    std::vector<PlacedLine> text; // text blocks
    std::string textArrays;       // the lines' TJ arrays, when the layout makes them
    // Every line with glyphs as DrawnLine, in drawing order, when the layout
    // made the arrays of them all and the lines are still where it put them
    // (a split moves them).
    bool drawnAhead = false;
    std::vector<DrawnLine> drawn;
    std::vector<quint32> glyphs;
    std::u16string chars; // one per glyph: what it reads as
    // True when every line is plain text: such a layout holds no font of the
    // shaper that made it, so another thread's shaper can draw it.
    bool portable = true;
};

// Where blocks are laid out: the width of the page's body and its left edge.
// With textArrays, the layout also writes each plain line's TJ array as the
// PDF page will hold it (for pages drawn straight on a PdfCanvas).
struct LayoutFrame {
    qreal width = 0;
    qreal left = 0;
    bool textArrays = false;
};

// Lays blocks out for a page `width` points wide. Lines break between
// words; a word too wide for its cell first takes the padding down, then a
// smaller size (down to 7.5 pt) when that keeps every word whole; otherwise
// the text keeps its size and the words too long break. One layout belongs to one thread.
class BlockLayout {
public:
    BlockLayout(ReportFontSet fonts, QPaintDevice* device, LayoutFrame frame);

    void lay(LaidBlock& laid);
    TextShaper& shaper() { return m_shaper; }

private:
    qreal measure(const Block& block, LaidBlock& out);
    qreal placeParagraph(const Paragraph& p, qreal width, std::vector<PlacedLine>& out, qreal& height,
                         TextShaper::Breaks breaks);
    qreal fitParagraph(const Paragraph& p, qreal inner, qreal outer, qreal paddingLeft, std::vector<PlacedLine>& out,
                       qreal& height);
    qreal naturalRowWidth(const RowBlock& row);
    void shareWidths(const RowBlock& row, qreal width, std::vector<qreal>& widths);
    void layoutRow(const RowBlock& row, qreal width, LaidRow& out);
    void writeTextArrays(LaidBlock& laid);
    bool writeTextArray(PlacedLine& placed, quint32 cell, quint32 index, qreal x, LaidBlock& laid);

    TextShaper m_shaper;
    LayoutFrame m_frame;
    qreal m_width = 0;
    std::vector<qreal> m_cellWidths;
    std::vector<bool> m_pinned;
};

} // namespace report
