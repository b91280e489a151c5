import QtQuick
import Tandrel

// A list row: very light grey at even positions, white otherwise; its
// TableCell children share the width by weight.
Rectangle {
    id: row
    property bool shaded: false
    property real totalWeight: 1
    property real totalFixed: 0
    default property alias cells: cellRow.data
    color: shaded ? Theme.tableRowAlternate : "white"
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: 48

    WeightedRow {
        id: cellRow
        anchors.fill: parent
        totalWeight: row.totalWeight
        totalFixed: row.totalFixed
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
