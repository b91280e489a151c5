import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// "Add Account Head": a name and a category; stays open for a blank name.
// Enter walks as in the form: from the name to Category; there it chooses
// from the open list and moves on to "Add", and adds from the closed field.
Dialog {
    id: dialog
    required property HomeScreenState home
    property string prefill // the text typed in the head field (Ctrl+H)
    objectName: "addHeadDialog"
    title: qsTr("Add Account Head")
    modal: true
    focus: true // keys (Escape, Enter) reach the dialog, not the field behind it
    anchors.centerIn: Overlay.overlay
    width: Math.min(420, (parent ? parent.width : 420) - 32)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: {
        nameField.text = prefill.trim()
        prefill = ""
        categoryField.currentIndex = 0
        nameField.field.forceActiveFocus()
    }

    Connections {
        target: dialog.home
        function onHeadAdded() { dialog.close() }
    }

    // Its parts have ids, so it is created at once rather than deferred.
    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: 12
        Keys.onReturnPressed: actions.confirmed()
        Keys.onEnterPressed: actions.confirmed()
        OutlinedField {
            id: nameField
            objectName: "headNameField"
            Layout.fillWidth: true
            caption: qsTr("Head Name")
            Keys.onReturnPressed: categoryField.box.forceActiveFocus(Qt.TabFocusReason)
            Keys.onEnterPressed: categoryField.box.forceActiveFocus(Qt.TabFocusReason)
        }
        OutlinedComboBox {
            id: categoryField
            objectName: "headCategoryField"
            Layout.fillWidth: true
            caption: qsTr("Category")
            model: [qsTr("Income"), qsTr("Expense")]
            onActivated: actions.confirmButton.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    footer: DialogActions {
        id: actions
        confirmText: qsTr("Add")
        confirmName: "addHeadConfirm"
        onCancelled: dialog.close()
        onConfirmed: dialog.home.addHead(nameField.text, ["Income", "Expense"][categoryField.currentIndex])
    }
}
