import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// A compact outlined drop-down (radius 6) with an optional caption above,
// matching OutlinedField. `fallbackText` is shown when no entry is selected.
ColumnLayout {
    id: root
    property string caption
    property alias model: box.model
    property alias currentIndex: box.currentIndex
    property alias box: box
    property string fallbackText
    signal activated(int index)

    spacing: 4

    Label {
        visible: root.caption.length > 0
        text: root.caption
        color: Theme.secondaryText
        font.pixelSize: Theme.labelMedium
        Layout.fillWidth: true
        elide: Text.ElideRight
    }

    ComboBox {
        id: box
        Layout.fillWidth: true
        implicitHeight: Theme.fieldHeight + 4
        topInset: 0
        bottomInset: 0
        font.pixelSize: Theme.bodyMedium
        displayText: currentIndex < 0 ? root.fallbackText : currentText
        onActivated: index => root.activated(index)
        background: Rectangle {
            radius: Theme.fieldRadius
            color: "white"
            border.width: box.activeFocus ? 2 : 1
            border.color: box.activeFocus ? Theme.primary : Theme.fieldBorder
        }
    }
}
