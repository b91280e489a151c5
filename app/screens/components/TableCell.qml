import QtQuick

// One cell of a WeightedRow: `weight` parts of the row's width, with inner padding.
Item {
    property real weight: 1
    property int padding: 8
    default property alias content: inner.data
    width: parent && parent.totalWeight ? parent.width * weight / parent.totalWeight : 0
    height: parent ? parent.height : 0
    Item {
        id: inner
        anchors.fill: parent
        anchors.leftMargin: parent.padding
        anchors.rightMargin: parent.padding
    }
}
