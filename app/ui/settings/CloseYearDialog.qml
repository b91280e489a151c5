pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// How the closing balance is held: one amount per opening balance head, the
// remainder in the head chosen; "Close the Year" only once they add up.
FormDialog {
    id: dialog
    required property CloseYearState closing
    objectName: "closeYearDialog"
    form: closing
    title: closing.title
    confirmText: qsTr("Close the Year")
    canConfirm: closing.canClose && !closing.busy
    dialogWidth: 460
    onConfirmed: closing.closeYear()

    Label {
        Layout.fillWidth: true
        text: dialog.closing.closingText
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }
    Repeater {
        model: dialog.closing.headNames
        delegate: OutlinedField {
            id: amountField
            required property int index
            required property string modelData
            objectName: "closeYearAmount_" + index
            Layout.fillWidth: true
            caption: modelData
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            Component.onCompleted: text = dialog.closing.amounts[index]
            onEdited: dialog.closing.setAmount(index, text)
            // The remainder follows the others; a field being typed in keeps what is typed.
            Connections {
                target: dialog.closing
                function onAmountsChanged() {
                    if (!amountField.field.activeFocus)
                        amountField.text = dialog.closing.amounts[amountField.index]
                }
            }
        }
    }
    OutlinedComboBox {
        objectName: "closeYearRemainder"
        Layout.fillWidth: true
        caption: qsTr("The remainder goes to")
        model: dialog.closing.headNames
        currentIndex: dialog.closing.remainderIndex
        onActivated: (index) => dialog.closing.remainderIndex = index
    }
    Label {
        objectName: "closeYearDifference"
        Layout.fillWidth: true
        text: dialog.closing.differenceText
        color: dialog.closing.canClose ? Theme.secondaryText : Theme.error
        wrapMode: Text.Wrap
    }
}
