import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// The teal header strip of the voucher list, rounded at the top.
Rectangle {
    implicitHeight: 36
    radius: Theme.cardRadius
    color: Theme.tableHeader
    // square off the lower corners
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.cardRadius; color: Theme.tableHeader }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10
        component Caption: Label {
            color: Theme.tableHeaderText
            font.pixelSize: Theme.tableHeaderSize
            font.bold: true
        }
        Caption { text: qsTr("Type"); Layout.preferredWidth: 64; horizontalAlignment: Text.AlignHCenter }
        Caption { text: qsTr("Date  |  Voucher"); Layout.fillWidth: true }
        Caption { text: qsTr("Amount") }
    }
}
