import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// "Add Account Head": a name and a category; stays open for a blank name.
Dialog {
    id: dialog
    required property HomeScreenState home
    property string prefill // the text typed in the head field (Ctrl+H)
    objectName: "addHeadDialog"
    title: "Add Account Head"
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
        Keys.onReturnPressed: addButton.clicked()
        Keys.onEnterPressed: addButton.clicked()
        OutlinedField {
            id: nameField
            objectName: "headNameField"
            Layout.fillWidth: true
            caption: "Head Name"
        }
        OutlinedComboBox {
            id: categoryField
            objectName: "headCategoryField"
            Layout.fillWidth: true
            caption: "Category"
            model: ["Income", "Expense"]
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        DialogButton {
            text: "Cancel"
            Layout.bottomMargin: 8
            onClicked: dialog.close()
        }
        DialogButton {
            id: addButton
            objectName: "addHeadConfirm"
            text: "Add"
            raised: true
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            onClicked: dialog.home.addHead(nameField.text, categoryField.box.currentText)
        }
    }
}
