pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tandrel

// The header of a table: white bold captions on the primary colour, one per
// column ({title, weight, centred, fixed}: a fixed column takes `fixed` pixels,
// or more where a word of its title needs it: a title wraps, it never cuts a
// word). `widths` are what the fixed columns take, for the rows to follow.
Rectangle {
    id: header
    property var columns: []
    readonly property int cellPadding: 8
    readonly property var widths: columns.map(c => c.fixed ? Math.max(c.fixed, widestWord(c.title) + 2 * cellPadding) : 0)
    readonly property real totalWeight: columns.reduce((sum, c) => sum + (c.fixed ? 0 : c.weight), 0)
    readonly property real totalFixed: widths.reduce((sum, w) => sum + w, 0)
    color: Theme.tableHeader
    implicitHeight: 40

    function widestWord(title) {
        return title.split(" ").reduce((widest, word) => Math.max(widest, Math.ceil(metrics.advanceWidth(word))), 0)
    }
    FontMetrics {
        id: metrics
        font.pixelSize: Theme.tableHeaderSize
        font.bold: true
    }

    WeightedRow {
        anchors.fill: parent
        totalWeight: header.totalWeight
        totalFixed: header.totalFixed
        Repeater {
            model: header.columns
            TableCell {
                id: headerCell
                required property var modelData
                required property int index
                weight: modelData.weight
                fixed: header.widths[index]
                padding: header.cellPadding
                Label {
                    anchors.fill: parent
                    text: headerCell.modelData.title
                    color: Theme.tableHeaderText
                    font.pixelSize: Theme.tableHeaderSize
                    font.bold: true
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    lineHeight: 0.9
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: headerCell.modelData.centred ? Text.AlignHCenter : Text.AlignLeft
                }
            }
        }
    }
}
