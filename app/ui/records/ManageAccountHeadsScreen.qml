import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// The account heads: search, count, the INCOME and EXPENSE sections of
// tiles, the add/edit dialog and the delete.
Page {
    id: page
    objectName: "manageAccountHeadsScreen"
    property alias state: screenState

    ManageAccountHeadsScreenState { id: screenState }

    header: AppBarHeader {
        title: qsTr("Edit Account Heads")
        showBack: true
        AppBarIconButton {
            objectName: "addHead"
            iconName: "add"
            text: qsTr("Add")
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
            placeholderText: qsTr("Search by name, parent, type or category…")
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

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListView {
                id: list
                objectName: "headList"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                model: screenState.heads
                section.property: "section"
                section.delegate: ListSectionHeader {
                    required property string section // the key, "INCOME" or "EXPENSE"
                    title: section === "INCOME" ? qsTr("INCOME") : qsTr("EXPENSE")
                    tint: section === "INCOME" ? Theme.incomeDark : Theme.expenseDark
                }
                delegate: Rectangle {
                    id: tile
                    required property int index
                    required property string headName
                    required property string parentLine
                    required property string headType
                    required property bool personal
                    required property string sequenceText
                    required property bool income
                    required property bool shaded
                    width: ListView.view.width
                    // Long names take a second line (a third beside the longer badges of
                    // another language), so that heads which differ only at their end
                    // ("Opening Balance - Bank", "- Cash") can be told apart.
                    implicitHeight: Math.max(56, tileRow.implicitHeight + 16)
                    color: shaded ? Theme.tableRowAlternate : "white"
                    RowLayout {
                        id: tileRow
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 8
                        spacing: 10
                        Rectangle { width: 10; height: 10; radius: 5; color: tile.income ? Theme.income : Theme.expense }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                Layout.fillWidth: true
                                objectName: "headNameText"
                                text: tile.headName
                                color: Theme.text
                                font.pixelSize: Theme.bodyMedium
                                font.weight: Font.Medium
                                wrapMode: Text.Wrap
                                maximumLineCount: 3
                                elide: Text.ElideRight
                            }
                            Label {
                                Layout.fillWidth: true
                                text: tile.parentLine
                                color: Theme.secondaryText
                                font.pixelSize: Theme.labelSmall
                                elide: Text.ElideRight
                            }
                        }
                        Badge {
                            text: tile.headType
                            fill: tile.personal ? Theme.tealPale : Theme.badgeGrey
                            borderColor: tile.personal ? Theme.tealBorder : "transparent"
                            textColor: tile.personal ? Theme.tealDark : Theme.secondaryText
                        }
                        Badge { text: tile.sequenceText }
                        // The state is reached across the delegate's boundary: Qt 6.4 fails to
                        // create section delegates under "pragma ComponentBehavior: Bound".
                        IconAction { iconName: "edit"; tip: qsTr("Edit"); onClicked: screenState.openForm(tile.index) } // qmllint disable unqualified
                        IconAction {
                            iconName: "delete"
                            iconColor: Theme.error
                            tip: qsTr("Delete")
                            onClicked: screenState.deleteItem(tile.index) // qmllint disable unqualified
                        }
                    }
                }
            }
            ColumnLayout {
                anchors.centerIn: parent
                visible: screenState.emptyText.length > 0
                spacing: 12
                Label {
                    objectName: "emptyText"
                    Layout.alignment: Qt.AlignHCenter
                    text: screenState.emptyText
                    color: Theme.secondaryText
                    font.pixelSize: Theme.bodyLarge
                }
                IconTextButton {
                    Layout.alignment: Qt.AlignHCenter
                    visible: screenState.noHeads
                    iconName: "add"
                    text: qsTr("Add Account Head")
                    onClicked: screenState.openForm(-1)
                }
            }
        }
    }

    FormDialog {
        objectName: "headForm"
        form: screenState.form
        dialogWidth: 380
        title: screenState.form.editing ? qsTr("Edit Account Head") : qsTr("Add Account Head")
        confirmText: screenState.form.editing ? qsTr("Update") : qsTr("Add")
        onConfirmed: screenState.save()
        FormField {
            Layout.fillWidth: true
            form: screenState.form
            key: "name"
            caption: qsTr("Account Head Name *")
        }
        FormField {
            Layout.fillWidth: true
            form: screenState.form
            key: "parent"
            caption: qsTr("Parent Head (blank = same as Account Head)")
        }
        FormComboBox {
            Layout.fillWidth: true
            form: screenState.form
            key: "category"
            caption: qsTr("Category")
            model: [qsTr("Income"), qsTr("Expense")]
            values: ["Income", "Expense"]
        }
        FormComboBox {
            Layout.fillWidth: true
            form: screenState.form
            key: "nature"
            caption: qsTr("Nature (for the auditor's statements)")
            model: screenState.natureLabels(form.fields.category)
            values: screenState.natureChoices(form.fields.category)
            // Another category offers other natures: its first until one is chosen.
            onValuesChanged: if (form.open && values.indexOf(form.fields.nature) < 0)
                                 form.fields.nature = values[0]
        }
        FormComboBox {
            Layout.fillWidth: true
            form: screenState.form
            key: "type"
            caption: qsTr("Type")
            model: [qsTr("General"), qsTr("Personal")]
            values: ["General", "Personal"]
        }
        FormField {
            Layout.fillWidth: true
            form: screenState.form
            key: "sequence"
            caption: qsTr("Display Sequence (0 = default)")
            inputMethodHints: Qt.ImhDigitsOnly
        }
    }
}
