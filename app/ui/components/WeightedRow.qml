import QtQuick

// A row whose TableCell children share its width by their weights.
Row {
    property real totalWeight: 1 // of the cells without a fixed width
    property real totalFixed: 0
    height: parent ? parent.height : implicitHeight
}
