import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// A question with "Cancel" (flat) and a raised confirming button, coloured
// by request. Closing it any other way answers no.
Dialog {
    id: dialog
    property int requestId: -1
    property string message
    property string confirmText
    property string confirmColor: "default"
    property string cancelText: qsTr("Cancel")
    property string iconName
    property bool destructive: false
    property bool accepting: false
    property Item returnFocus: null // where the keyboard was: it goes back there, unless the answer moves it
    signal answered(int requestId, bool yes)

    function ask(id, title, message, confirmText, confirmColor, cancelText, iconName, destructive) {
        if (visible)
            close() // a new question replaces an unanswered one, which answers no
        requestId = id
        dialog.title = title
        dialog.message = message
        dialog.confirmText = confirmText
        dialog.confirmColor = confirmColor
        dialog.cancelText = cancelText
        dialog.iconName = iconName
        dialog.destructive = destructive === true || confirmColor === "red"
        accepting = false
        returnFocus = parent ? parent.Window.activeFocusItem : null
        open()
    }

    modal: true
    focus: true // keys (Escape, Enter) reach the dialog, not the field behind it
    anchors.centerIn: Overlay.overlay
    width: Math.min(460, (parent ? parent.width : 460) - 48)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    header: DialogTitle {
        text: dialog.title
        iconName: dialog.iconName
        iconColor: Theme.buttonColor(dialog.confirmColor)
    }

    contentItem: Label {
        text: dialog.message
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.bodyMedium
        color: Theme.text
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        DialogButton {
            id: cancelButton
            objectName: "confirmCancel"
            text: dialog.cancelText
            Layout.bottomMargin: 8
            onClicked: dialog.close()
        }
        DialogButton {
            id: acceptButton
            objectName: "confirmAccept"
            text: dialog.confirmText
            raised: true
            tint: Theme.buttonColor(dialog.confirmColor)
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            onClicked: { dialog.accepting = true; dialog.close() }
        }
    }

    // Enter answers with the focused button: the confirming one, unless it
    // discards or deletes something, then "Cancel".
    onOpened: (destructive ? cancelButton : acceptButton).forceActiveFocus(Qt.TabFocusReason)

    onClosed: {
        if (returnFocus)
            returnFocus.forceActiveFocus()
        returnFocus = null
        const id = requestId
        requestId = -1
        if (id >= 0)
            answered(id, accepting)
    }
}
