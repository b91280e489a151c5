import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// One voucher of the home list: type chip, date and voucher number; then
// head, description and remarks beside the amount and the print action:
// "Receipt" for money received, "Voucher" (the payment voucher) for money paid.
Item {
    id: row
    signal printRequested()
    required property int index
    required property bool isIncome
    required property string typeText
    required property string dateVoucher
    required property string details
    required property string amountText
    required property bool alternate
    required property string printKind // "receipt", "voucher" or ""
    property real sideMargin: 12
    implicitHeight: content.implicitHeight + 17

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: row.sideMargin
        anchors.rightMargin: row.sideMargin
        color: row.alternate ? Theme.tableRowAlternate : "white"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#EEEEEE" }
    }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: row.sideMargin + 12
        anchors.rightMargin: row.sideMargin + 12
        anchors.topMargin: 8
        spacing: 4
        RowLayout {
            spacing: 10
            Rectangle {
                Layout.preferredWidth: 64
                Layout.preferredHeight: 20
                radius: 4
                color: row.isIncome ? "#C8E6C9" : "#FFCDD2"
                Label {
                    anchors.centerIn: parent
                    text: row.typeText
                    color: row.isIncome ? "#2E7D32" : "#C62828"
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
            }
            Label {
                Layout.fillWidth: true
                text: row.dateVoucher
                color: Theme.text
                font.pixelSize: 12
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        RowLayout {
            spacing: 10
            Label {
                Layout.fillWidth: true
                text: row.details
                color: "#616161"
                font.pixelSize: 12
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                Layout.alignment: Qt.AlignVCenter
                text: row.amountText
                color: row.isIncome ? "#388E3C" : "#D32F2F"
                font.pixelSize: 13
                font.bold: true
            }
            IconAction {
                objectName: row.printKind === "receipt" ? "receiptAction" : "voucherAction"
                Layout.alignment: Qt.AlignVCenter
                // Kept in the layout when there is nothing to print, so the amounts stay in one column.
                opacity: row.printKind !== "" ? 1 : 0
                enabled: row.printKind !== ""
                iconName: row.printKind === "receipt" ? "receipt" : "request_quote"
                tip: row.printKind === "receipt" ? qsTr("Receipt") : qsTr("Voucher")
                onClicked: row.printRequested()
            }
        }
    }
}
