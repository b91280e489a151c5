pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tandrel

// The header of a table: white bold captions on the primary colour, one per
// column ({title, weight, centred, fixed}: a fixed column takes `fixed` pixels).
Rectangle {
    id: header
    property var columns: []
    readonly property real totalWeight: columns.reduce((sum, c) => sum + (c.fixed ? 0 : c.weight), 0)
    readonly property real totalFixed: columns.reduce((sum, c) => sum + (c.fixed ? c.fixed : 0), 0)
    color: Theme.tableHeader
    implicitHeight: 40

    WeightedRow {
        anchors.fill: parent
        totalWeight: header.totalWeight
        totalFixed: header.totalFixed
        Repeater {
            model: header.columns
            TableCell {
                id: headerCell
                required property var modelData
                weight: modelData.weight
                fixed: modelData.fixed ? modelData.fixed : 0
                Label {
                    anchors.fill: parent
                    text: headerCell.modelData.title
                    color: Theme.tableHeaderText
                    font.pixelSize: Theme.tableHeaderSize
                    font.bold: true
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: headerCell.modelData.centred ? Text.AlignHCenter : Text.AlignLeft
                }
            }
        }
    }
}
