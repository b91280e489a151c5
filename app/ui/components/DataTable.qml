import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// A table: the header row, then the rows of `model` (delegates made only for
// visible rows), or `emptyText` centred when there are none.
ColumnLayout {
    id: table
    property var columns: []
    property alias model: list.model
    property alias delegate: list.delegate
    property alias list: list
    property string emptyText
    readonly property real totalWeight: header.totalWeight
    readonly property real totalFixed: header.totalFixed
    // The width of each fixed column (0 for the others), for the rows' cells.
    readonly property var fixedWidths: header.widths
    property alias headerVisible: header.visible
    spacing: 0

    TableHeaderRow {
        id: header
        Layout.fillWidth: true
        columns: table.columns
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        ListView {
            id: list
            objectName: "tableList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
        }
        EmptyListText {
            objectName: "emptyText"
            text: table.emptyText
        }
    }
}
