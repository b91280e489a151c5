pragma ComponentBehavior: Bound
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

    header: AppBarHeader { title: qsTr("View / Edit / Delete Transactions"); showBack: true }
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
            text: qsTr("Type, Account Head and Amount cannot be edited. To correct these, delete the record and re-enter from the Dashboard.")
        }
        // Two searches and the count; on a narrow window the text search takes a line of its own.
        GridLayout {
            Layout.fillWidth: true
            columns: page.width < 600 ? 2 : 3
            columnSpacing: 8
            rowSpacing: 8
            SearchField {
                objectName: "searchField"
                Layout.fillWidth: true
                Layout.columnSpan: page.width < 600 ? 2 : 1
                Layout.preferredWidth: 3
                placeholderText: qsTr("Search by description, voucher, account head…")
                text: screenState.searchText
                onTextChanged: screenState.searchText = text
            }
            SearchField {
                objectName: "dateSearchField"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                showSearchIcon: false
                placeholderText: qsTr("Search by date (e.g. 2026-06)")
                text: screenState.dateSearch
                onTextChanged: screenState.dateSearch = text
            }
            CountLine {
                id: countLine
                objectName: "countLine"
                text: screenState.countText
                Layout.minimumWidth: implicitWidth
                Layout.leftMargin: 4
            }
        }

        // Dates, amounts and the type never give way: they have fixed widths.
        // Below 1100 pixels, where the voucher number and the head would be
        // cut beside the mostly empty donor and ledger columns, a voucher
        // takes two lines as on the home list (donor and reference join its
        // second line); below 600 the voucher number leads the first line
        // alone and the date opens the second.
        DataTable {
            id: table
            objectName: "voucherTable"
            readonly property bool compact: page.width < 1100
            readonly property bool narrow: page.width < 600
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: compact
                     ? [{title: qsTr("Type"), weight: 1, fixed: 76}, {title: narrow ? qsTr("Voucher | Date") : qsTr("Date | Voucher"), weight: 1},
                        {title: qsTr("Amount"), weight: 1, fixed: 96}, {title: "", weight: 1, fixed: 116}]
                     : [{title: qsTr("Type"), weight: 1, fixed: 84}, {title: qsTr("Date"), weight: 1, fixed: 104},
                        {title: qsTr("Voucher"), weight: 2}, {title: qsTr("Acct Head"), weight: 2}, {title: qsTr("Description"), weight: 4},
                        {title: qsTr("Amount"), weight: 1, fixed: 104}, {title: qsTr("Donor ID"), weight: 1, fixed: 84},
                        {title: qsTr("Ledger Ref"), weight: 1, fixed: 92}, {title: qsTr("Print", "column"), weight: 1, fixed: 52, centred: true},
                        {title: qsTr("Edit", "column"), weight: 1, fixed: 44, centred: true},
                        {title: qsTr("Del", "column"), weight: 1, fixed: 44, centred: true}]
            model: screenState.vouchers
            emptyText: screenState.emptyText
            delegate: compact ? compactRow : wideRow
        }
    }

    component TypeCell: TableCell {
        id: typeCell
        required property bool income
        fixed: table.fixedWidths[0]
        padding: 6
        Badge {
            anchors.verticalCenter: parent.verticalCenter
            text: typeCell.income ? qsTr("Income") : qsTr("Expense")
            fill: typeCell.income ? Theme.incomePale : Theme.expensePale
            textColor: typeCell.income ? Theme.incomeDark : Theme.expenseDark
        }
    }
    component AmountCell: TableCell {
        id: amountCell
        required property bool income
        required property string amount
        fixed: table.fixedWidths[table.compact ? 2 : 5]
        CellText { value: amountCell.amount; font.bold: true; color: amountCell.income ? Theme.income : Theme.expense }
    }
    // "Receipt" for money received, "Voucher" (the payment voucher) for money paid.
    component PrintAction: IconAction {
        required property int row
        required property string kind
        objectName: kind === "receipt" ? "receiptAction" : "voucherAction"
        // Kept in place when there is nothing to print, so the other actions stay in their columns.
        opacity: kind !== "" ? 1 : 0
        enabled: kind !== ""
        iconName: kind === "receipt" ? "receipt" : "request_quote"
        tip: kind === "receipt" ? qsTr("Receipt") : qsTr("Voucher")
        onClicked: screenState.printRow(row)
    }
    component EditAction: IconAction {
        required property int row
        iconName: "edit"
        tip: qsTr("Edit")
        onClicked: screenState.openForm(row)
    }
    component DeleteAction: IconAction {
        required property int row
        iconName: "delete"
        iconColor: Theme.error
        tip: qsTr("Delete")
        onClicked: screenState.deleteItem(row)
    }

    Component {
        id: wideRow
        AlternatingRow {
            id: wideEntry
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
            required property string printKind
            shaded: index % 2 === 0
            totalWeight: table.totalWeight
            totalFixed: table.totalFixed
            implicitHeight: 52
            TypeCell { income: wideEntry.income }
            TableCell { fixed: table.fixedWidths[1]; CellText { value: wideEntry.date } }
            TableCell { weight: 2; CellText { value: wideEntry.voucherNo } }
            TableCell { weight: 2; CellText { value: wideEntry.headName } }
            TableCell {
                weight: 4
                CellText { value: wideEntry.description; emptyText: ""; wrapMode: Text.WordWrap; maximumLineCount: 2; color: Theme.text }
            }
            AmountCell { income: wideEntry.income; amount: wideEntry.amount }
            TableCell {
                fixed: table.fixedWidths[6]
                CellText {
                    value: wideEntry.donor
                    font.bold: wideEntry.donorKind !== "none"
                    color: wideEntry.donorKind === "missing" ? Theme.error : wideEntry.donorKind === "known" ? Theme.text : Theme.hint
                }
            }
            TableCell { fixed: table.fixedWidths[7]; CellText { value: wideEntry.ledgerRef } }
            TableCell { fixed: table.fixedWidths[8]; padding: 0; PrintAction { anchors.centerIn: parent; row: wideEntry.index; kind: wideEntry.printKind } }
            TableCell { fixed: table.fixedWidths[9]; padding: 0; EditAction { anchors.centerIn: parent; row: wideEntry.index } }
            TableCell { fixed: table.fixedWidths[10]; padding: 0; DeleteAction { anchors.centerIn: parent; row: wideEntry.index } }
        }
    }

    Component {
        id: compactRow
        AlternatingRow {
            id: compactEntry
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
            required property string printKind
            function joined(parts) { return parts.filter((part) => part !== "").join(" | ") }
            shaded: index % 2 === 0
            totalWeight: table.totalWeight
            totalFixed: table.totalFixed
            implicitHeight: 60
            TypeCell { income: compactEntry.income }
            TableCell {
                weight: 1
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 2
                    Label {
                        width: parent.width
                        objectName: "voucherLine"
                        text: table.narrow ? compactEntry.voucherNo : compactEntry.date + " | " + compactEntry.voucherNo
                        color: Theme.text
                        font.pixelSize: Theme.tableCellSize
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                    }
                    Label {
                        width: parent.width
                        text: compactEntry.joined([table.narrow ? compactEntry.date : "", compactEntry.headName,
                                                   compactEntry.description,
                                                   compactEntry.donorKind !== "none" ? qsTr("Donor %1").arg(compactEntry.donor) : "",
                                                   compactEntry.ledgerRef !== "" ? qsTr("Ref %1").arg(compactEntry.ledgerRef) : ""])
                        color: Theme.secondaryText
                        font.pixelSize: Theme.bodySmall
                        elide: Text.ElideRight
                    }
                }
            }
            AmountCell { income: compactEntry.income; amount: compactEntry.amount }
            TableCell {
                fixed: table.fixedWidths[3]
                padding: 0
                Row {
                    anchors.centerIn: parent
                    PrintAction { row: compactEntry.index; kind: compactEntry.printKind }
                    EditAction { row: compactEntry.index }
                    DeleteAction { row: compactEntry.index }
                }
            }
        }
    }

    FormDialog {
        id: voucherForm
        objectName: "voucherForm"
        form: screenState.form
        dialogWidth: 520
        dismissOnOutside: false
        enterWalks: true
        askBeforeDismiss: true
        title: qsTr("Edit Transaction")
        confirmText: qsTr("Update")
        onConfirmed: screenState.save()
        onDismissRequested: screenState.dismissForm()
        InfoBox {
            objectName: "lockedLine"
            Layout.fillWidth: true
            iconName: "lock"
            text: voucherForm.form.fields.lockedLine !== undefined ? voucherForm.form.fields.lockedLine : ""
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            FormField {
                id: formDate
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                form: screenState.form
                key: "date"
                caption: qsTr("Date *")
                trailingIcon: "calendar_today"
                onIconTapped: screenState.pickFormDate()
                onKeyPressed: (event) => {
                    const step = event.key === Qt.Key_Plus ? 1 : event.key === Qt.Key_Minus ? -1 : 0
                    if (step !== 0 && screenState.stepFormDateKey(field.text, step))
                        event.accepted = true
                }
                // A date that cannot be read keeps Enter here, with its message.
                Keys.onReturnPressed: (event) => { event.accepted = !screenState.commitFormDate(field.text) }
                Keys.onEnterPressed: (event) => { event.accepted = !screenState.commitFormDate(field.text) }
            }
            FormField {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                form: screenState.form
                key: "voucherNo"
                caption: qsTr("Voucher / Receipt No *")
            }
        }
        FormField {
            Layout.fillWidth: true
            form: screenState.form
            key: "description"
            caption: qsTr("Description")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            // Three fifths and two fifths: weights, as the row above splits in halves.
            FormField {
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                form: screenState.form
                key: "remarks"
                caption: qsTr("Remarks")
            }
            FormField {
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                form: screenState.form
                key: "ledgerRef"
                caption: qsTr("Manual Ledger Ref")
                inputMethodHints: Qt.ImhDigitsOnly
            }
        }
    }
}
