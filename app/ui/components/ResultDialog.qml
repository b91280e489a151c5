import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// The outcome of an operation: a coloured icon and title, a scrollable
// text and "OK".
Dialog {
    id: dialog
    property int requestId: -1
    property string message
    property string kind: "success" // "success", "warning", "error"
    signal done(int requestId)

    function show(id, title, message, kind) {
        if (visible)
            close()
        requestId = id
        dialog.title = title
        dialog.message = message
        dialog.kind = kind
        open()
    }

    modal: true
    focus: true // keys (Escape, Enter) reach the dialog, not the field behind it
    anchors.centerIn: Overlay.overlay
    width: Math.min(520, (parent ? parent.width : 520) - 48)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    header: DialogTitle {
        text: dialog.title
        iconName: dialog.kind === "success" ? "check_circle" : dialog.kind === "warning" ? "warning" : "error"
        iconColor: dialog.kind === "success" ? Theme.success : dialog.kind === "warning" ? Theme.warning : Theme.error
    }

    // Its parts have ids, so it is created at once rather than deferred.
    contentItem: ScrollView { // qmllint disable deferred-property-id
        implicitHeight: Math.min(messageLabel.implicitHeight, 360)
        clip: true
        Label {
            id: messageLabel
            width: dialog.availableWidth
            text: dialog.message
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.bodyMedium
            color: Theme.text
        }
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        DialogButton {
            id: okButton
            objectName: "resultOk"
            text: qsTr("OK")
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            onClicked: dialog.close()
        }
    }

    onOpened: okButton.forceActiveFocus(Qt.TabFocusReason)

    onClosed: {
        const id = requestId
        requestId = -1
        if (id >= 0)
            done(id)
    }
}
