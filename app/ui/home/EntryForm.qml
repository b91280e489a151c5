// Qt 6.4 fails to create the layouts its Loader shows under "pragma ComponentBehavior: Bound",
// so this file reaches its ids across component boundaries unchecked.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// The voucher entry form card. Every value lives in the state, so the two
// layouts (a window 700 logical pixels and wider, or narrower; see `wide`) can swap on
// resize without losing anything typed. The layouts follow the window's
// width, as the app bar does, not the card's.
Card {
    id: form
    required property HomeScreenState home
    readonly property EntryFormState entry: home.entry
    property real windowWidth: width
    // The wide layout from 700 px, once its first row leaves the head field
    // 150 px beside the Add Head button's text (longer in another language).
    readonly property bool wide: windowWidth >= Math.max(700, 24 + 2 * padding + 150 + 190 + 3 * 10 + 150
                                                          + Math.ceil(buttonMetrics.advanceWidth(qsTr("Add Head"))) + 50)
    FontMetrics { id: buttonMetrics; font.pixelSize: Theme.buttonText; font.weight: Font.DemiBold }
    readonly property bool iconButtons: windowWidth < 420
    signal addHeadRequested(string name)
    padding: 14

    // The keyboard: Enter and Shift+Enter walk the fields in the Tab order
    // (the buttons beside them are left out of it: Ctrl+H and F2 reach
    // them); Ctrl+S saves from anywhere, Ctrl+D repeats the previous
    // voucher, Escape discards what was typed after asking. The fields hand
    // every key to takeFormKey before they act on it themselves: a text
    // field on X11 would take Ctrl+D as "delete the next character".
    function walk(input, event) {
        event.accepted = true
        const next = input.nextItemInFocusChain(!(event.modifiers & Qt.ShiftModifier))
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason)
    }
    function focusField(name) {
        const found = form.findField(form.contentItem, name)
        if (found)
            found.field.forceActiveFocus(Qt.TabFocusReason)
    }
    function findField(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = form.findField(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    function takeFormKey(event) {
        const ctrl = event.modifiers & Qt.ControlModifier
        if (ctrl && event.key === Qt.Key_S) {
            const date = form.findField(form.contentItem, "dateField")
            if (!date || date.commit())
                form.entry.save()
        } else if (ctrl && event.key === Qt.Key_D) {
            form.entry.repeatLast()
        } else if (ctrl && event.key === Qt.Key_H) {
            form.addHeadRequested(form.entry.headText)
        } else if (event.key === Qt.Key_F2) {
            form.entry.openDonorSearch()
        } else if (event.key === Qt.Key_Escape) {
            form.entry.discardEntry()
        } else {
            return false
        }
        event.accepted = true
        return true
    }
    Keys.onPressed: (event) => form.takeFormKey(event) // from the buttons
    Connections {
        target: form.entry
        function onDateToBeChanged() { form.focusField("dateField") }
    }

    component FormKeys: OutlinedField {
        onKeyPressed: (event) => form.takeFormKey(event)
        Keys.onReturnPressed: (event) => form.walk(field, event)
        Keys.onEnterPressed: (event) => form.walk(field, event)
    }
    component DateField: OutlinedField {
        id: dateField
        objectName: "dateField"
        caption: qsTr("Date")
        placeholderText: form.entry.dateText
        trailingIcon: "calendar_today"
        text: form.entry.dateText
        ToolTip.visible: field.activeFocus && field.text === form.entry.dateText
        ToolTip.text: qsTr("Type a date, or + / − for the next or previous day")
        ToolTip.delay: 600
        onIconTapped: form.entry.pickDate()
        // True when the typed date was taken (or nothing was typed).
        function commit() { return form.entry.commitDate(field.text) }
        onKeyPressed: (event) => {
            if (form.takeFormKey(event))
                return
            const step = event.key === Qt.Key_Plus ? 1 : event.key === Qt.Key_Minus ? -1 : 0
            if (step !== 0 && form.entry.stepDateKey(field.text, step))
                event.accepted = true
        }
        Keys.onReturnPressed: (event) => { if (commit()) form.walk(field, event); else event.accepted = true }
        Keys.onEnterPressed: (event) => { if (commit()) form.walk(field, event); else event.accepted = true }
        Connections {
            target: dateField.field
            function onActiveFocusChanged() {
                if (!dateField.field.activeFocus && !dateField.commit())
                    dateField.text = Qt.binding(() => form.entry.dateText) // an unreadable date is dropped
            }
        }
    }
    component VoucherField: FormKeys {
        id: voucherField
        objectName: "voucherField"
        caption: qsTr("Receipt / Voucher No")
        placeholderText: qsTr("Voucher No")
        text: form.entry.voucherNo
        onEdited: form.entry.voucherNo = text
        Connections {
            target: form.entry
            function onReadyForNext() { voucherField.field.forceActiveFocus(Qt.TabFocusReason); voucherField.field.selectAll() }
        }
    }
    component HeadField: HeadTypeAhead {
        id: headField
        objectName: "headField"
        entry: form.entry
        onTaken: (event) => form.walk(field, event)
        Connections { // beside the field's own keys: Escape closes its list first
            target: headField
            function onKeyPressed(event) {
                if (!event.accepted && !(event.key === Qt.Key_Escape && form.entry.headListOpen))
                    form.takeFormKey(event)
            }
        }
    }
    component DescriptionField: FormKeys {
        objectName: "descriptionField"
        caption: qsTr("Description")
        placeholderText: qsTr("Description")
        text: form.entry.description
        onEdited: form.entry.description = text
    }
    component AmountField: FormKeys {
        objectName: "amountField"
        caption: qsTr("Amount")
        placeholderText: "0.00"
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: form.entry.amount
        onEdited: form.entry.amount = text
    }
    component DonorCodeField: FormKeys {
        objectName: "donorCodeField"
        caption: qsTr("Donor Code")
        placeholderText: qsTr("Code (if applicable)")
        inputMethodHints: Qt.ImhDigitsOnly
        text: form.entry.donorCode
        onEdited: form.entry.donorCode = text
        ToolTip.visible: field.activeFocus && field.text.length === 0
        ToolTip.text: qsTr("F2: search donors")
        ToolTip.delay: 600
    }
    component RemarksField: FormKeys {
        objectName: "remarksField"
        caption: qsTr("Remarks")
        placeholderText: qsTr("Remarks (optional)")
        text: form.entry.remarks
        onEdited: form.entry.remarks = text
    }
    // The last field: Enter saves.
    component ManualRefField: OutlinedField {
        objectName: "manualRefField"
        caption: qsTr("Pre-Digitization Ref")
        placeholderText: qsTr("Manual Ledger Reference")
        inputMethodHints: Qt.ImhDigitsOnly
        text: form.entry.manualRef
        onEdited: form.entry.manualRef = text
        onKeyPressed: (event) => form.takeFormKey(event)
        function saveOrBack(event) {
            if (event.modifiers & Qt.ShiftModifier) {
                form.walk(field, event)
            } else {
                event.accepted = true
                form.entry.save()
            }
        }
        Keys.onReturnPressed: (event) => saveOrBack(event)
        Keys.onEnterPressed: (event) => saveOrBack(event)
    }
    // Buttons stand level with the fields, below the captions.
    // Its label is measured while the row is being laid out, too late for
    // that pass (Qt 6.4): the width is handed to the row once more after it.
    component FieldButton: IconTextButton {
        id: fieldButton
        property real settledWidth: 0
        onImplicitWidthChanged: settle.restart()
        Timer { id: settle; interval: 0; onTriggered: fieldButton.settledWidth = fieldButton.implicitWidth }
        Layout.alignment: Qt.AlignBottom
        Layout.preferredWidth: settledWidth > 0 ? settledWidth : implicitWidth
        iconOnly: form.iconButtons
    }
    component AddHeadButton: FieldButton {
        objectName: "addHeadButton"
        text: qsTr("Add Head")
        iconName: "add"
        activeFocusOnTab: false
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Add Head (Ctrl+H)")
        onClicked: form.addHeadRequested("")
    }
    component SearchButton: FieldButton {
        objectName: "searchDonorButton"
        text: form.iconButtons ? qsTr("Search Donor") : qsTr("Search")
        iconName: "search"
        activeFocusOnTab: false
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Search Donor (F2)")
        onClicked: form.entry.openDonorSearch()
    }
    component AddDonorButton: FieldButton {
        activeFocusOnTab: false
        objectName: "addDonorButton"
        text: form.iconButtons ? qsTr("Add Donor") : qsTr("Add")
        iconName: form.iconButtons ? "person_add" : "add"
        onClicked: form.home.openDonorsScreen()
    }
    component SaveButton: IconTextButton {
        objectName: "saveButton"
        Layout.alignment: Qt.AlignBottom
        text: qsTr("Save")
        iconName: "save"
        style: "filled"
        tint: Theme.primaryDark
        enabled: !form.entry.saving
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Save (Ctrl+S)")
        onClicked: form.entry.save()
    }
    component ResetButton: IconTextButton {
        objectName: "resetButton"
        Layout.alignment: Qt.AlignBottom
        text: qsTr("Reset")
        iconName: "refresh"
        style: "outlined"
        onClicked: form.entry.resetForm()
    }

    // Two fields side by side, `leftParts` of `parts` to the first and the
    // rest (less `reserved` pixels for buttons) to the second. Plain widths,
    // not layout hints: a layout kept hints computed for the previous width.
    component SplitRow: Row {
        id: split
        property real leftParts: 1
        property real parts: 2
        property real reserved: 0
        readonly property real available: width - spacing - reserved
        readonly property real leftWidth: Math.max(60, available * leftParts / parts)
        readonly property real rightWidth: Math.max(60, available - leftWidth)
        Layout.fillWidth: true
        spacing: 10
    }

    // The head field takes what the fields before it and the Add Head button
    // leave. Plain widths again: the button's label is measured after the
    // first layout pass, and a layout kept the button's first, narrower width.
    component HeadRow: Row {
        property Item button
        property real fixedWidth: 0
        readonly property real headWidth: Math.max(60, width - fixedWidth - spacing - (button ? button.width : 0))
        Layout.fillWidth: true
        spacing: 10
    }

    contentItem: Loader {
        sourceComponent: form.wide ? wideLayout : compactLayout
    }

    Component {
        id: wideLayout
        ColumnLayout {
            spacing: 10
            HeadRow {
                id: row1
                fixedWidth: 150 + 190 + 2 * spacing
                DateField { width: 150 }
                VoucherField { width: 190 }
                HeadField { width: row1.headWidth }
                AddHeadButton { id: addHead1; anchors.bottom: parent.bottom }
                button: addHead1
            }
            SplitRow {
                id: row2
                leftParts: 4
                parts: 6
                DescriptionField { width: row2.leftWidth }
                AmountField { width: row2.rightWidth }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                DonorCodeField { Layout.fillWidth: false; Layout.preferredWidth: 170 }
                SearchButton {}
                AddDonorButton {}
                Item {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBottom
                    implicitHeight: Theme.fieldHeight
                    FoundDonorBadge {
                        entry: form.entry
                        width: Math.min(parent.width, implicitWidth)
                        height: parent.height
                    }
                }
            }
            SplitRow {
                id: row4
                leftParts: 3
                parts: 5
                reserved: 2 * spacing + saveButton.width + resetButton.width
                RemarksField { width: row4.leftWidth }
                ManualRefField { width: row4.rightWidth }
                SaveButton { id: saveButton; anchors.bottom: parent.bottom }
                ResetButton { id: resetButton; anchors.bottom: parent.bottom }
            }
        }
    }

    Component {
        id: compactLayout
        ColumnLayout {
            spacing: 10
            SplitRow {
                id: c1
                DateField { width: c1.leftWidth }
                VoucherField { width: c1.rightWidth }
            }
            HeadRow {
                id: c2
                HeadField { width: c2.headWidth }
                AddHeadButton { id: addHead2; anchors.bottom: parent.bottom }
                button: addHead2
            }
            SplitRow {
                id: c3
                leftParts: 3
                parts: 5
                DescriptionField { width: c3.leftWidth }
                AmountField { width: c3.rightWidth }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                DonorCodeField { Layout.fillWidth: true }
                SearchButton {}
                AddDonorButton {}
            }
            FoundDonorBadge {
                entry: form.entry
                Layout.fillWidth: true
            }
            SplitRow {
                id: c5
                leftParts: 3
                parts: 5
                RemarksField { width: c5.leftWidth }
                ManualRefField { width: c5.rightWidth }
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
