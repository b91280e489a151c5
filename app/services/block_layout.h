#pragma once

#include "report_document.h"
#include "text_shaper.h"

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
    // True when every line is plain text: such a layout holds no font of the
    // shaper that made it, so another thread's shaper can draw it.
    bool portable = true;
};

// Lays blocks out for a page `width` points wide. Lines break between
// words; a word too wide for its cell first takes the padding down, then a
// smaller size, and only past that is broken. One layout belongs to one thread.
class BlockLayout {
public:
    BlockLayout(ReportFontSet fonts, QPaintDevice* device, qreal width);

    void lay(LaidBlock& laid);
    TextShaper& shaper() { return m_shaper; }

private:
    qreal measure(const Block& block, LaidBlock& out);
    qreal placeParagraph(const Paragraph& p, qreal width, std::vector<PlacedLine>& out, qreal& height,
                         TextShaper::Breaks breaks);
    qreal fitParagraph(const Paragraph& p, qreal inner, qreal outer, qreal paddingLeft, std::vector<PlacedLine>& out,
                       qreal& height);
    qreal naturalRowWidth(const RowBlock& row);
    void layoutRow(const RowBlock& row, qreal width, LaidRow& out);

    TextShaper m_shaper;
    qreal m_width = 0;
};

} // namespace report
