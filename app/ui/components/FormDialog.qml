import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// The add/edit dialog of a screen, driven by its FormState: opens and closes
// with form.open, scrolls its fields when needed, and has "Cancel" and a
// filled confirming button. Closing it any other way is the same as "Cancel".
Dialog {
    id: dialog
    property var form
    property string confirmText: qsTr("Save")
    property int dialogWidth: 380
    property bool dismissOnOutside: true
    // Enter walks the fields (Shift+Enter back) and confirms on the last one;
    // else Enter confirms from any field. Ctrl+S confirms either way.
    property bool enterWalks: false
    // Escape asks the form (dismissRequested) instead of closing at once.
    property bool askBeforeDismiss: false
    // The confirming button (and Enter, Ctrl+S) only while this holds.
    property bool canConfirm: true
    default property alias fields: fieldColumn.data
    signal confirmed()
    signal dismissRequested()

    function inFields(item) {
        for (let at = item; at; at = at.parent)
            if (at === fieldColumn)
                return true
        return false
    }
    function enterPressed(event) {
        event.accepted = true
        const from = fieldColumn.Window.activeFocusItem ? fieldColumn.Window.activeFocusItem : fieldColumn
        const back = (event.modifiers & Qt.ShiftModifier) !== 0
        if (!dialog.enterWalks) {
            dialog.confirmed()
            return
        }
        const next = from.nextItemInFocusChain(!back)
        if (next && dialog.inFields(next) && next !== from)
            next.forceActiveFocus(Qt.TabFocusReason)
        else if (!back)
            dialog.confirmed()
    }

    modal: true
    focus: true // keys (Escape, Enter) reach the dialog, not the field behind it
    anchors.centerIn: Overlay.overlay
    width: Math.min(dialogWidth, (parent ? parent.width : dialogWidth) - 32)
    closePolicy: (askBeforeDismiss ? Popup.NoAutoClose : Popup.CloseOnEscape)
                 | (dismissOnOutside ? Popup.CloseOnPressOutside : Popup.NoAutoClose)

    header: DialogTitle { text: dialog.title }

    // Its parts have ids, so it is created at once rather than deferred.
    contentItem: ScrollView { // qmllint disable deferred-property-id
        id: scroller
        clip: true
        contentWidth: availableWidth
        contentHeight: fieldColumn.implicitHeight + 4
        // Scrolls only when the window is too low for every field.
        implicitHeight: Math.min(contentHeight, (dialog.parent ? dialog.parent.height : 800) - 200)
        ScrollBar.vertical.policy: contentHeight > availableHeight + 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ColumnLayout {
            id: fieldColumn
            // Enter in a field confirms or walks on (a text area keeps its Enter).
            Keys.onReturnPressed: (event) => dialog.enterPressed(event)
            Keys.onEnterPressed: (event) => dialog.enterPressed(event)
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_S && (event.modifiers & Qt.ControlModifier)) {
                    event.accepted = true
                    dialog.confirmed()
                } else if (event.key === Qt.Key_Escape && dialog.askBeforeDismiss) {
                    event.accepted = true
                    dialog.dismissRequested()
                }
            }
            // Inset, so the outlines of the first and last fields are not clipped.
            x: 2
            y: 2
            width: scroller.availableWidth - 4
            spacing: 12
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        DialogButton {
            objectName: "formCancel"
            text: qsTr("Cancel")
            Layout.bottomMargin: 8
            onClicked: dialog.form.close()
        }
        DialogButton {
            objectName: "formConfirm"
            text: dialog.confirmText
            raised: true
            enabled: dialog.canConfirm
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            onClicked: dialog.confirmed()
        }
    }

    Connections {
        target: dialog.form
        function onOpenChanged() {
            if (dialog.form.open)
                dialog.open()
            else
                dialog.close()
        }
    }
    onOpened: {
        const first = fieldColumn.nextItemInFocusChain(true)
        if (first && first !== fieldColumn)
            first.forceActiveFocus(Qt.TabFocusReason)
    }
    onClosed: if (form && form.open) form.close()
}
