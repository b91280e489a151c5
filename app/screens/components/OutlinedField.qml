import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// A compact outlined text field (radius 6) with an optional caption above
// and an optional icon at its end. Read-only fields report taps.
ColumnLayout {
    id: root
    property string caption
    property alias text: input.text
    property alias placeholderText: input.placeholderText
    property alias readOnly: input.readOnly
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator
    property alias field: input
    property string trailingIcon
    signal tapped()
    signal edited()

    spacing: 4

    FieldCaption {
        visible: root.caption.length > 0
        text: root.caption
        Layout.fillWidth: true
    }

    TextField {
        id: input
        Layout.fillWidth: true
        implicitHeight: Theme.fieldHeight
        topPadding: 8
        bottomPadding: 8
        leftPadding: 10
        rightPadding: root.trailingIcon.length > 0 ? 34 : 10
        font.pixelSize: Theme.bodyMedium
        color: Theme.text
        placeholderTextColor: Theme.hint
        selectByMouse: true
        onTextEdited: root.edited()
        background: Rectangle {
            radius: Theme.fieldRadius
            color: input.readOnly ? "#FAFAFA" : "white"
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? Theme.primary : Theme.fieldBorder
        }
        Icon {
            visible: root.trailingIcon.length > 0
            name: root.trailingIcon
            color: Theme.primary
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
        }
        TapHandler {
            enabled: input.readOnly
            onTapped: root.tapped()
        }
    }
}
