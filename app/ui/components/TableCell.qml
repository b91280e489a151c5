import QtQuick

// One cell of a WeightedRow: `fixed` pixels when set (what must never be cut:
// dates, amounts, badges), otherwise `weight` parts of what the fixed cells
// leave; with inner padding.
Item {
    id: cell
    property real weight: 1
    property real fixed: 0
    property int padding: 8
    default property alias content: inner.data
    readonly property WeightedRow row: parent as WeightedRow
    width: fixed > 0 ? fixed
                     : row && row.totalWeight ? Math.max(0, row.width - row.totalFixed) * weight / row.totalWeight : 0
    height: parent ? parent.height : 0
    Item {
        id: inner
        anchors.fill: parent
        anchors.leftMargin: cell.padding
        anchors.rightMargin: cell.padding
    }
}
