import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// The month the voucher list is filtered to, with the way back to the whole period.
Rectangle {
    id: chip
    property string month
    signal removed()
    objectName: "monthFilterChip"
    implicitWidth: row.implicitWidth + 20
    implicitHeight: 30
    radius: height / 2
    color: Theme.tealPale
    border.color: Theme.tealBorder
    border.width: 1

    RowLayout {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        spacing: 4
        Icon { name: "filter_list"; size: 16; color: Theme.tealDark }
        Label {
            objectName: "monthFilterText"
            text: chip.month
            color: Theme.tealDark
            font.pixelSize: Theme.labelMedium
            font.weight: Font.DemiBold
        }
        ToolButton {
            objectName: "monthFilterRemove"
            implicitWidth: 24
            implicitHeight: 24
            padding: 0
            contentItem: Icon { name: "close"; size: 16; color: Theme.tealDark }
            Accessible.name: qsTr("Show the whole period")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            onClicked: chip.removed()
        }
    }
}
