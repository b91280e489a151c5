import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// The period's vouchers: two searches, the ten-column table, the edit
// dialog for date, number, description, remarks and ledger reference, and
// the delete.
Page {
    id: page
    objectName: "viewTransactionsScreen"
    property alias state: screenState

    ViewTransactionsScreenState { id: screenState }

    header: AppBarHeader { title: "View / Edit / Delete Transactions"; showBack: true }
    background: Rectangle { color: Theme.background }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            spacing: 6
            Icon { name: "calendar_today"; color: Theme.primary; size: 18 }
            Label {
                objectName: "periodLine"
                text: screenState.periodLine
                color: Theme.text
                font.pixelSize: Theme.bodyMedium
                font.weight: Font.Medium
            }
        }
        InfoBox {
            Layout.fillWidth: true
            outlined: true
            text: "Type, Account Head and Amount cannot be edited. To correct these, delete the record and re-enter from the Dashboard."
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            SearchField {
                objectName: "searchField"
                Layout.fillWidth: true
                placeholderText: "Search by description, voucher, account head…"
                text: screenState.searchText
                onTextChanged: screenState.searchText = text
            }
            SearchField {
                objectName: "dateSearchField"
                // Two parts of five beside the text search.
                Layout.preferredWidth: (parent.width - countLine.width - 16) * 2 / 5
                showSearchIcon: false
                placeholderText: "Search by date (e.g. 2026-06)"
                text: screenState.dateSearch
                onTextChanged: screenState.dateSearch = text
            }
            CountLine { id: countLine; objectName: "countLine"; text: screenState.countText; Layout.leftMargin: 4 }
        }

        DataTable {
            id: table
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: [{title: "Type", weight: 1}, {title: "Date", weight: 2}, {title: "Voucher", weight: 2},
                      {title: "Acct Head", weight: 2}, {title: "Description", weight: 4}, {title: "Amount", weight: 2},
                      {title: "Donor ID", weight: 2}, {title: "Ledger Ref", weight: 2},
                      {title: "Edit", weight: 1, centred: true}, {title: "Del", weight: 1, centred: true}]
            model: screenState.vouchers
            emptyText: screenState.emptyText
            delegate: AlternatingRow {
                required property int index
                required property bool income
                required property string date
                required property string voucherNo
                required property string headName
                required property string description
                required property string amount
                required property string donor
                required property string donorKind
                required property string ledgerRef
                shaded: index % 2 === 0
                totalWeight: table.totalWeight
                implicitHeight: 52
                TableCell {
                    weight: 1
                    padding: 4
                    Badge {
                        anchors.verticalCenter: parent.verticalCenter
                        text: income ? "Income" : "Expense"
                        fill: income ? Theme.incomePale : Theme.expensePale
                        textColor: income ? Theme.incomeDark : Theme.expenseDark
                    }
                }
                TableCell { weight: 2; CellText { value: date } }
                TableCell { weight: 2; CellText { value: voucherNo } }
                TableCell { weight: 2; CellText { value: headName } }
                TableCell {
                    weight: 4
                    CellText { value: description; wrapMode: Text.WordWrap; maximumLineCount: 2; color: Theme.text }
                }
                TableCell {
                    weight: 2
                    CellText { value: amount; font.bold: true; color: income ? Theme.income : Theme.expense }
                }
                TableCell {
                    weight: 2
                    CellText {
                        value: donor
                        font.bold: donorKind !== "none"
                        color: donorKind === "missing" ? Theme.error : donorKind === "known" ? Theme.text : Theme.hint
                    }
                }
                TableCell { weight: 2; CellText { value: ledgerRef } }
                TableCell {
                    weight: 1
                    padding: 0
                    IconAction { anchors.centerIn: parent; iconName: "edit"; tip: "Edit"; onClicked: screenState.openForm(index) }
                }
                TableCell {
                    weight: 1
                    padding: 0
                    IconAction {
                        anchors.centerIn: parent
                        iconName: "delete"
                        iconColor: Theme.error
                        tip: "Delete"
                        onClicked: screenState.deleteItem(index)
                    }
                }
            }
        }
    }

    FormDialog {
        objectName: "voucherForm"
        form: screenState.form
        dialogWidth: 520
        dismissOnOutside: false
        title: "Edit Transaction"
        confirmText: "Update"
        onConfirmed: screenState.save()
        InfoBox {
            objectName: "lockedLine"
            Layout.fillWidth: true
            iconName: "lock"
            text: screenState.form.fields.lockedLine !== undefined ? screenState.form.fields.lockedLine : ""
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            FormField {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                form: screenState.form
                key: "date"
                caption: "Date *"
                readOnly: true
                trailingIcon: "calendar_today"
                onTapped: screenState.pickFormDate()
            }
            FormField {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                form: screenState.form
                key: "voucherNo"
                caption: "Voucher / Receipt No *"
            }
        }
        FormField {
            Layout.fillWidth: true
            form: screenState.form
            key: "description"
            caption: "Description"
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            FormField {
                Layout.fillWidth: true
                form: screenState.form
                key: "remarks"
                caption: "Remarks"
            }
            FormField {
                Layout.fillWidth: false
                Layout.preferredWidth: (parent.width - 12) * 2 / 5
                form: screenState.form
                key: "ledgerRef"
                caption: "Manual Ledger Ref"
                inputMethodHints: Qt.ImhDigitsOnly
            }
        }
    }
}
