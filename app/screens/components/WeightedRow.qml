import QtQuick

// A row whose TableCell children share its width by their weights.
Row {
    property real totalWeight: 1
    height: parent ? parent.height : implicitHeight
}
