pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// The donor register: search, count, the six-column table, the add/edit
// dialog and the delete.
Page {
    id: page
    objectName: "manageDonorsScreen"
    property alias state: screenState

    ManageDonorsScreenState { id: screenState }

    header: AppBarHeader {
        title: qsTr("Edit Donor Records")
        showBack: true
        AppBarIconButton {
            objectName: "addDonor"
            iconName: "person_add"
            text: qsTr("Add Donor")
            onClicked: screenState.openForm(-1)
        }
    }
    background: Rectangle { color: Theme.background }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        SearchField {
            objectName: "searchField"
            Layout.fillWidth: true
            placeholderText: qsTr("Search by name, family name or code…")
            text: screenState.searchText
            onTextChanged: screenState.searchText = text
        }
        RowLayout {
            Layout.fillWidth: true
            CountLine { objectName: "countLine"; text: screenState.countText }
            Item { Layout.fillWidth: true }
            IconTextButton { iconName: "add"; text: qsTr("Add New"); onClicked: screenState.openForm(-1) }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }

        // Codes, regions and the actions keep their widths; below 700 pixels
        // the family name goes under the name and the phone is left out.
        DataTable {
            id: table
            readonly property bool compact: page.width < 700
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: compact
                     ? [{title: qsTr("Code"), weight: 1, fixed: 60}, {title: qsTr("Donor Name"), weight: 1},
                        {title: qsTr("Region"), weight: 1, fixed: 72}, {title: qsTr("Actions"), weight: 1, fixed: 88, centred: true}]
                     : [{title: qsTr("Code"), weight: 1, fixed: 60}, {title: qsTr("Donor Name"), weight: 3}, {title: qsTr("Family Name"), weight: 3},
                        {title: qsTr("Phone"), weight: 1, fixed: 128}, {title: qsTr("Region"), weight: 1, fixed: 72},
                        {title: qsTr("Actions"), weight: 1, fixed: 88, centred: true}]
            model: screenState.donors
            emptyText: screenState.emptyText
            delegate: AlternatingRow {
                id: donorRow
                required property int index
                required property string code
                required property string name
                required property string familyName
                required property string phone
                required property string region
                shaded: index % 2 === 0
                totalWeight: table.totalWeight
                totalFixed: table.totalFixed
                implicitHeight: table.compact ? 56 : 48
                TableCell { fixed: table.fixedWidths[0]; CellText { value: donorRow.code; font.bold: true } }
                TableCell {
                    weight: table.compact ? 1 : 3
                    CellText { visible: !table.compact; value: donorRow.name }
                    Column {
                        visible: table.compact
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        CellText { anchors.fill: undefined; width: parent.width; value: donorRow.name }
                        CellText {
                            anchors.fill: undefined
                            width: parent.width
                            value: donorRow.familyName
                            emptyText: ""
                            color: Theme.secondaryText
                            font.pixelSize: Theme.bodySmall
                        }
                    }
                }
                TableCell { visible: !table.compact; weight: 3; CellText { value: donorRow.familyName } }
                TableCell { visible: !table.compact; fixed: table.fixedWidths[3]; CellText { value: donorRow.phone } }
                TableCell { fixed: table.fixedWidths[table.compact ? 2 : 4]; CellText { value: donorRow.region } }
                TableCell {
                    fixed: table.fixedWidths[table.compact ? 3 : 5]
                    Row {
                        anchors.centerIn: parent
                        IconAction { iconName: "edit"; tip: qsTr("Edit"); onClicked: screenState.openForm(donorRow.index) }
                        IconAction {
                            iconName: "delete"
                            iconColor: Theme.error
                            tip: qsTr("Delete")
                            onClicked: screenState.deleteItem(donorRow.index)
                        }
                    }
                }
            }
        }
    }

    FormDialog {
        objectName: "donorForm"
        form: screenState.form
        dialogWidth: 520
        dismissOnOutside: false
        title: screenState.form.editing ? qsTr("Edit Donor") : qsTr("Add New Donor")
        confirmText: screenState.form.editing ? qsTr("Update") : qsTr("Add Donor")
        onConfirmed: screenState.save()
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            FormField {
                Layout.preferredWidth: 130
                Layout.fillWidth: false
                form: screenState.form
                key: "code"
                caption: qsTr("Donor Code *")
                inputMethodHints: Qt.ImhDigitsOnly
                enabled: !screenState.form.editing
            }
            FormField {
                Layout.fillWidth: true
                form: screenState.form
                key: "name"
                caption: qsTr("Donor Full Name *")
            }
        }
        FormField {
            Layout.fillWidth: true
            form: screenState.form
            key: "familyName"
            caption: qsTr("Family Name / House Name")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            FormField {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                form: screenState.form
                key: "phone"
                caption: qsTr("Phone Number")
                inputMethodHints: Qt.ImhDialableCharactersOnly
            }
            FormField {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                form: screenState.form
                key: "email"
                caption: qsTr("Email")
                inputMethodHints: Qt.ImhEmailCharactersOnly
            }
        }
        FormTextArea {
            Layout.fillWidth: true
            form: screenState.form
            key: "address"
            caption: qsTr("Address")
            lines: 2
        }
        FormComboBox {
            Layout.fillWidth: true
            form: screenState.form
            key: "regionCode"
            caption: qsTr("Region")
            model: screenState.regionNames
            values: screenState.regionCodes
        }
    }
}
