import QtQuick
import QtQuick.Controls
import Tandrel

// The end of the voucher list card: "No transactions yet." when empty,
// and the card's rounded lower corners.
Item {
    id: footer
    property bool empty: false
    implicitHeight: (empty ? 56 : Theme.cardRadius) + 16

    Rectangle {
        x: 12
        width: parent.width - 24
        height: parent.height - 16
        radius: Theme.cardRadius
        color: "white"
        Rectangle { width: parent.width; height: Theme.cardRadius; color: "white" }
        Label {
            objectName: "noTransactionsText"
            anchors.centerIn: parent
            visible: footer.empty
            text: qsTr("No transactions yet.")
            color: "grey"
            font.pixelSize: Theme.bodyMedium
        }
    }
}
