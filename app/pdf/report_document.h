#pragma once

#include <functional>
#include <optional>
#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>
#include <stdexcept>
#include <variant>
#include <vector>

// The report document model: plain data that generators build and tests
// inspect, and that ReportRenderer lays out on PDF pages.
//
//   ReportDocument doc;
//   doc.format = PageFormat::A4Landscape;
//   doc.margins = Margins::all(24);
//   doc.header = [](int pageIndex) { BlockList h = ...; return h; }; // drawn at the top of every page
//   doc.body = [rows](BlockSink& out) { for (...) out.add(RowBlock{...}); };
//
// The body is a producer, not a list, so a report of thousands of pages is
// laid out and written while it is produced and never held whole in memory.
// The body runs on a thread of its own, while the renderer calls the header:
// the two share nothing they change.
// `collectBody(doc)` gives the list for tests.
//
// Units are PDF points (1/72 inch). A row's cells share the row's width in
// proportion to their integer weights (after fixed-width cells took theirs,
// and cells whose share falls short of their least width took that, as far
// as the others keep half of their share);
// cell text wraps inside the cell and a row is as tall as its tallest cell.
// The renderer breaks pages between blocks, never right after a block
// marked keepWithNext. A row, box or text taller than the space below the
// header starts where it is and continues on the next pages, its cells parted
// between lines; only a single line taller than that fails the rendering with
// ReportLayoutError.
namespace report {

enum class Align { Left, Center, Right };

// Report: the embedded Noto Sans of the font slots. Standard: the document's standard sans (Liberation
// Sans, with Helvetica's metrics).
enum class FontFace { Report, Standard };

struct TextStyle {
    QColor color;
    qreal size = 9;
    bool bold = false;
    FontFace face = FontFace::Report;
    bool operator==(const TextStyle&) const = default;
};

struct Padding {
    qreal left = 0, top = 0, right = 0, bottom = 0;
    static Padding symmetric(qreal horizontal, qreal vertical) { return {horizontal, vertical, horizontal, vertical}; }
    bool operator==(const Padding&) const = default;
};

// One run of text that wraps within its width.
struct Paragraph {
    QString text;
    TextStyle style;
    Align align = Align::Left;
    qreal spaceBefore = 0;
};

struct Cell {
    int weight = 1;
    qreal fixedWidth = 0;          // > 0: this many points wide, weight unused
    Padding padding;
    QList<Paragraph> paragraphs;   // stacked top to bottom
    std::optional<QColor> fill;    // a coloured bar (e.g. a divider), centred vertically
    qreal minHeight = 0;
    qreal minWidth = 0;            // the least width its weight must give it (an amount column's widest amount)

    // The first paragraph's text, alignment, colour and weight: what most cells hold.
    QString text() const { return paragraphs.isEmpty() ? QString() : paragraphs.first().text; }
    Align align() const { return paragraphs.isEmpty() ? Align::Left : paragraphs.first().align; }
    QColor color() const { return paragraphs.isEmpty() ? QColor() : paragraphs.first().style.color; }
    bool bold() const { return !paragraphs.isEmpty() && paragraphs.first().style.bold; }
};

struct RowBlock {
    QList<Cell> cells;
    std::optional<QColor> background;
    bool keepWithNext = false; // captions: never alone at the foot of a page
    QString source{};          // what the row shows, for messages ("Voucher 1001 of 15/04/2026")

    QStringList texts() const;
};

// A full-width paragraph.
struct TextBlock {
    Paragraph paragraph;
    bool keepWithNext = false;
};

struct SpaceBlock {
    qreal height = 0;
};

// A horizontal rule across the full width.
struct RuleBlock {
    QColor color;
    qreal thickness = 1;
};

// A box around one row: filled and/or bordered, corners rounded; full width,
// or as wide as its content at the left edge.
struct BoxBlock {
    RowBlock content;
    std::optional<QColor> fill;
    std::optional<QColor> borderColor;
    qreal borderWidth = 0;
    qreal radius = 0;
    bool fitContent = false;
    bool keepWithNext = false;
};

struct PageBreakBlock {};

// A word across the current page, turned by `degrees` (counter-clockwise)
// and drawn under what follows; it takes no room. Its middle sits halfway
// across the page and `down` of the page's height from the top.
struct StampBlock {
    QString text;
    TextStyle style;
    qreal degrees = 35;
    qreal down = 0.5;
};

using Block = std::variant<TextBlock, SpaceBlock, RuleBlock, RowBlock, BoxBlock, PageBreakBlock, StampBlock>;
using BlockList = std::vector<Block>;

// Where a body producer puts its blocks, in order.
class BlockSink {
public:
    virtual ~BlockSink() = default;
    virtual void add(Block block) = 0;
    void add(const BlockList& blocks)
    {
        for (const Block& b : blocks)
            add(b);
    }
};

enum class PageFormat { A4Portrait, A4Landscape, A5Portrait };

struct Margins {
    qreal left = 0, top = 0, right = 0, bottom = 0;
    static Margins all(qreal m) { return {m, m, m, m}; }
    bool operator==(const Margins&) const = default;
};

struct ReportDocument {
    PageFormat format = PageFormat::A4Portrait;
    Margins margins = Margins::all(32);
    std::function<BlockList(int pageIndex)> header; // pageIndex counts from 0
    std::function<void(BlockSink&)> body;
    // Drawn above the rest of a block that goes on from the page before;
    // none where the header's column headings show it.
    std::optional<TextBlock> continuedNote;
    // A5 pages two to an A4 landscape sheet, side by side with a cut line between.
    bool twoPerSheet = false;
    QColor cutLineColor{Qt::gray};
};

// A document that cannot be laid out, e.g. a block taller than a page.
class ReportLayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The body as a list (for tests and small documents).
BlockList collectBody(const ReportDocument& doc);

// The rows of a block list, in order (boxes give their content row).
QList<RowBlock> rowsOf(const BlockList& blocks);

// Page size in points: A4 is 595.28 × 841.89, landscape swaps the two; A5 is half of A4.
QSizeF pageSizePoints(PageFormat format);

} // namespace report
