pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// The regions: code and name per row, the add/rename dialog and the delete.
Page {
    id: page
    objectName: "manageRegionsScreen"
    property alias state: screenState

    ManageRegionsScreenState { id: screenState }

    header: AppBarHeader {
        title: "Edit Regions"
        showBack: true
        AppBarIconButton {
            objectName: "addRegion"
            iconName: "add"
            text: "Add"
            onClicked: screenState.openForm(-1)
        }
    }
    background: Rectangle { color: Theme.background }

    DataTable {
        id: table
        anchors.fill: parent
        columns: [{title: "Code", weight: 1}, {title: "Region Name", weight: 3}, {title: "Actions", weight: 1, centred: true}]
        model: screenState.regions
        emptyText: screenState.emptyText
        delegate: AlternatingRow {
            id: regionRow
            required property int index
            required property string code
            required property string name
            shaded: index % 2 === 0
            totalWeight: table.totalWeight
            TableCell { weight: 1; CellText { value: regionRow.code; font.bold: true } }
            TableCell { weight: 3; CellText { value: regionRow.name } }
            TableCell {
                weight: 1
                Row {
                    anchors.centerIn: parent
                    IconAction { iconName: "edit"; onClicked: screenState.openForm(regionRow.index) }
                    IconAction { iconName: "delete"; iconColor: Theme.error; onClicked: screenState.deleteItem(regionRow.index) }
                }
            }
        }
    }

    FormDialog {
        objectName: "regionForm"
        form: screenState.form
        title: screenState.form.editing ? "Edit Region" : "Add Region"
        confirmText: screenState.form.editing ? "Update" : "Add"
        onConfirmed: screenState.save()
        FormField {
            Layout.fillWidth: true
            form: screenState.form
            key: "code"
            caption: "Region Code (e.g. R01)"
            enabled: !screenState.form.editing
        }
        FormField {
            Layout.fillWidth: true
            form: screenState.form
            key: "name"
            caption: "Region Name *"
        }
    }
}
