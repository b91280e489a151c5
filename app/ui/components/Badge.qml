import QtQuick
import QtQuick.Controls
import Tandrel

// A small rounded label: type badges, "seq: 3", "Income" / "Expense".
Rectangle {
    id: badge
    property alias text: label.text
    property color textColor: Theme.secondaryText
    property color fill: Theme.badgeGrey
    property color borderColor: "transparent"
    color: fill
    border.color: borderColor
    border.width: borderColor.a > 0 ? 1 : 0
    radius: 4
    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 6
    Label {
        id: label
        anchors.centerIn: parent
        color: badge.textColor
        font.pixelSize: Theme.labelSmall
        font.weight: Font.DemiBold
    }
}
