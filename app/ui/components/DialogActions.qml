import QtQuick
import QtQuick.Layouts
import Tandrel

// A dialog's actions at its lower right: "Cancel" (flat) and the raised
// confirming button, both DialogButtons, so every dialog writes them alike.
RowLayout {
    id: actions
    property alias confirmText: confirm.text
    property alias confirmTint: confirm.tint
    property alias confirmEnabled: confirm.enabled
    property alias confirmName: confirm.objectName
    property alias confirmButton: confirm
    signal cancelled()
    signal confirmed()
    spacing: 8

    Item { Layout.fillWidth: true }
    DialogButton {
        text: qsTr("Cancel")
        Layout.bottomMargin: 8
        onClicked: actions.cancelled()
    }
    DialogButton {
        id: confirm
        raised: true
        Layout.rightMargin: 16
        Layout.bottomMargin: 8
        onClicked: actions.confirmed()
    }
}
