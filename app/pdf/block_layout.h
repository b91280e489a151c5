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
    // The line's TJ array in its block's textArrays, when made ahead.
    bool hasArray = false;
    quint32 arrayFrom = 0, arrayTo = 0;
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
    void writeTextArray(PlacedLine& placed, qreal x, std::string& out);

    TextShaper m_shaper;
    LayoutFrame m_frame;
    qreal m_width = 0;
    std::vector<qreal> m_cellWidths;
    std::vector<bool> m_pinned;
};

} // namespace report
