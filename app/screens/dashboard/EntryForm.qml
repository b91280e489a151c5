import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// The voucher entry form card. Every value lives in the state, so the two
// layouts (700 logical pixels and wider, or narrower) can swap on resize
// without losing anything typed.
Card {
    id: form
    required property DashboardScreenState home
    readonly property bool wide: width >= 700
    readonly property bool iconButtons: width < 420
    signal addHeadRequested()
    padding: 14

    component DateField: OutlinedField {
        objectName: "dateField"
        caption: "Date"
        placeholderText: "Date"
        readOnly: true
        trailingIcon: "calendar_today"
        text: form.home.date
        onTapped: form.home.pickDate()
    }
    component VoucherField: OutlinedField {
        objectName: "voucherField"
        caption: "Receipt / Voucher No"
        placeholderText: "Voucher No"
        text: form.home.voucherNo
        onEdited: form.home.voucherNo = text
    }
    component HeadField: OutlinedComboBox {
        objectName: "headField"
        caption: "Account Head"
        hint: "-- Select --"
        model: form.home.headNames
        currentIndex: form.home.selectedHeadIndex
        onActivated: (index) => form.home.selectedHeadIndex = index
    }
    component DescriptionField: OutlinedField {
        objectName: "descriptionField"
        caption: "Description"
        placeholderText: "Description"
        text: form.home.description
        onEdited: form.home.description = text
    }
    component AmountField: OutlinedField {
        objectName: "amountField"
        caption: "Amount"
        placeholderText: "0.00"
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: form.home.amount
        onEdited: form.home.amount = text
    }
    component DonorCodeField: OutlinedField {
        objectName: "donorCodeField"
        caption: "Donor Code"
        placeholderText: "Code (if applicable)"
        inputMethodHints: Qt.ImhDigitsOnly
        text: form.home.donorCode
        onEdited: form.home.donorCode = text
    }
    component RemarksField: OutlinedField {
        objectName: "remarksField"
        caption: "Remarks"
        placeholderText: "Remarks (optional)"
        text: form.home.remarks
        onEdited: form.home.remarks = text
    }
    component ManualRefField: OutlinedField {
        objectName: "manualRefField"
        caption: "Pre-Digitization Ref"
        placeholderText: "Manual Ledger Reference"
        inputMethodHints: Qt.ImhDigitsOnly
        text: form.home.manualRef
        onEdited: form.home.manualRef = text
    }
    // Buttons stand level with the fields, below the captions.
    component FieldButton: IconTextButton {
        Layout.alignment: Qt.AlignBottom
        iconOnly: form.iconButtons
    }
    component AddHeadButton: FieldButton {
        objectName: "addHeadButton"
        text: "Add Head"
        iconName: "add"
        onClicked: form.addHeadRequested()
    }
    component SearchButton: FieldButton {
        objectName: "searchDonorButton"
        text: form.iconButtons ? "Search Donor" : "Search"
        iconName: "search"
        onClicked: form.home.openDonorSearch()
    }
    component AddDonorButton: FieldButton {
        objectName: "addDonorButton"
        text: form.iconButtons ? "Add Donor" : "Add"
        iconName: form.iconButtons ? "person_add" : "add"
        onClicked: form.home.openDonorsScreen()
    }
    component SaveButton: IconTextButton {
        objectName: "saveButton"
        Layout.alignment: Qt.AlignBottom
        text: "Save"
        iconName: "save"
        style: "filled"
        tint: Theme.primaryDark
        enabled: !form.home.saving
        onClicked: form.home.save()
    }
    component ResetButton: IconTextButton {
        objectName: "resetButton"
        Layout.alignment: Qt.AlignBottom
        text: "Reset"
        iconName: "refresh"
        style: "outlined"
        onClicked: form.home.resetForm()
    }

    // Row widths in proportions: `share` of what is left after the fixed parts.
    function share(rowWidth, fixed, parts, of) { return Math.max(60, (rowWidth - fixed) * parts / of) }

    contentItem: Loader {
        sourceComponent: form.wide ? wideLayout : compactLayout
    }

    Component {
        id: wideLayout
        ColumnLayout {
            spacing: 10
            RowLayout {
                spacing: 10
                DateField { Layout.fillWidth: false; Layout.preferredWidth: 150 }
                VoucherField { Layout.fillWidth: false; Layout.preferredWidth: 190 }
                HeadField { Layout.fillWidth: true }
                AddHeadButton {}
            }
            RowLayout {
                id: row2
                spacing: 10
                DescriptionField { Layout.fillWidth: false; Layout.preferredWidth: form.share(form.availableWidth, 10, 4, 6) }
                AmountField { Layout.fillWidth: true }
            }
            RowLayout {
                spacing: 10
                DonorCodeField { Layout.fillWidth: false; Layout.preferredWidth: 170 }
                SearchButton {}
                AddDonorButton {}
                Item {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBottom
                    implicitHeight: Theme.fieldHeight
                    FoundDonorBadge {
                        home: form.home
                        width: Math.min(parent.width, implicitWidth)
                        height: parent.height
                    }
                }
            }
            RowLayout {
                id: row4
                spacing: 10
                RemarksField { Layout.fillWidth: false; Layout.preferredWidth: form.share(form.availableWidth, 10 + 30 + saveButton.implicitWidth + resetButton.implicitWidth, 3, 5) }
                ManualRefField { Layout.fillWidth: true }
                SaveButton { id: saveButton }
                ResetButton { id: resetButton }
            }
        }
    }

    Component {
        id: compactLayout
        ColumnLayout {
            spacing: 10
            RowLayout {
                id: c1
                spacing: 10
                DateField { Layout.fillWidth: false; Layout.preferredWidth: form.share(form.availableWidth, 10, 1, 2) }
                VoucherField { Layout.fillWidth: true }
            }
            RowLayout {
                spacing: 10
                HeadField { Layout.fillWidth: true }
                AddHeadButton {}
            }
            RowLayout {
                id: c3
                spacing: 10
                DescriptionField { Layout.fillWidth: false; Layout.preferredWidth: form.share(form.availableWidth, 10, 3, 5) }
                AmountField { Layout.fillWidth: true }
            }
            RowLayout {
                spacing: 10
                DonorCodeField { Layout.fillWidth: true }
                SearchButton {}
                AddDonorButton {}
            }
            FoundDonorBadge {
                home: form.home
                Layout.fillWidth: true
            }
            RowLayout {
                id: c5
                spacing: 10
                RemarksField { Layout.fillWidth: false; Layout.preferredWidth: form.share(form.availableWidth, 10, 3, 5) }
                ManualRefField { Layout.fillWidth: true }
            }
            RowLayout {
                spacing: 12
                Layout.alignment: Qt.AlignHCenter
                SaveButton {}
                ResetButton {}
            }
        }
    }
}
