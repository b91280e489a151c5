pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// A compact outlined drop-down (radius 6) with an optional caption and a
// hint shown while nothing is chosen. Entries are one line, cut with an ellipsis.
ColumnLayout {
    id: root
    property string caption
    property string hint
    property alias model: box.model
    property alias currentIndex: box.currentIndex
    property alias box: box
    signal activated(int index)
    spacing: 4

    FieldCaption {
        visible: root.caption.length > 0
        text: root.caption
        Layout.fillWidth: true
    }

    ComboBox {
        id: box
        Layout.fillWidth: true
        implicitHeight: Theme.fieldHeight
        topInset: 0
        bottomInset: 0
        font.pixelSize: Theme.bodyMedium
        displayText: currentIndex < 0 ? root.hint : currentText
        onActivated: (index) => root.activated(index)
        contentItem: Label {
            leftPadding: 10
            rightPadding: box.indicator.width
            text: box.displayText
            font: box.font
            color: box.currentIndex < 0 ? Theme.hint : Theme.text
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        background: Rectangle {
            radius: Theme.fieldRadius
            color: "white"
            border.width: box.activeFocus ? 2 : 1
            border.color: box.activeFocus ? Theme.primary : Theme.fieldBorder
        }
        delegate: ItemDelegate {
            id: entry
            required property int index
            required property var modelData
            width: box.popup.width
            highlighted: box.highlightedIndex === index
            contentItem: Label {
                text: entry.modelData
                font.pixelSize: Theme.bodyMedium
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
