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
        title: qsTr("Edit Regions")
        showBack: true
        AppBarIconButton {
            objectName: "addRegion"
            iconName: "add"
            text: qsTr("Add")
            onClicked: screenState.openForm(-1)
        }
    }
    background: Rectangle { color: Theme.background }

    DataTable {
        id: table
        anchors.fill: parent
        columns: [{title: qsTr("Code"), weight: 1}, {title: qsTr("Region Name"), weight: 3}, {title: qsTr("Actions"), weight: 1, centred: true}]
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
        title: screenState.form.editing ? qsTr("Edit Region") : qsTr("Add Region")
        confirmText: screenState.form.editing ? qsTr("Update") : qsTr("Add")
        onConfirmed: screenState.save()
        FormField {
            Layout.fillWidth: true
            form: screenState.form
            key: "code"
            caption: qsTr("Region Code (e.g. R01)")
            enabled: !screenState.form.editing
        }
        FormField {
            Layout.fillWidth: true
            form: screenState.form
            key: "name"
            caption: qsTr("Region Name *")
        }
    }
}
