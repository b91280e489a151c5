/*
 * Helpers that read the report model without drawing it: they run a body into a list, pick out
 * rows and their texts, and convert page formats to points.
 */
#include "pdf/report_document.h"

#include <QSizeF>
#include <QStringList>

namespace report {

QStringList RowBlock::texts() const
{
    QStringList list;
    // A cell without paragraphs adds an empty string, so list indexes match cell indexes.
    for (const Cell& c : cells)
        list << c.text();
    return list;
}

namespace {

// The using declaration keeps the list overload visible, which the override alone would hide.
class CollectingSink : public BlockSink {
public:
    using BlockSink::add;
    void add(Block block) override { blocks.push_back(std::move(block)); }
    BlockList blocks;
};

} // namespace

BlockList collectBody(const ReportDocument& doc)
{
    CollectingSink sink;
    if (doc.body)
        doc.body(sink);
    return std::move(sink.blocks);
}

QList<RowBlock> rowsOf(const BlockList& blocks)
{
    QList<RowBlock> rows;
    for (const Block& b : blocks) {
        if (const auto* row = std::get_if<RowBlock>(&b))
            rows << *row;
        else if (const auto* box = std::get_if<BoxBlock>(&b))
            rows << box->content;
    }
    return rows;
}

QSizeF pageSizePoints(PageFormat format)
{
    // An inch is 25.4 mm, so A5's 148 mm become about 419.53 points.
    constexpr qreal pointsPerMm = 72.0 / 25.4;
    const QSizeF portrait(210 * pointsPerMm, 297 * pointsPerMm);
    switch (format) {
    case PageFormat::A4Portrait: return portrait;
    case PageFormat::A4Landscape: return portrait.transposed();
    case PageFormat::A5Portrait: return QSizeF(148 * pointsPerMm, 210 * pointsPerMm);
    }
    return portrait;
}

} // namespace report
