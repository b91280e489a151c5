import QtQuick
import QtQuick.Controls
import Tandrel

// An orange note with an icon: the vouchers screen's information bar and
// the edit dialog's locked line.
Rectangle {
    id: box
    property alias text: label.text
    property string iconName: "info_outline"
    property bool outlined: false
    implicitHeight: label.implicitHeight + 16
    radius: 6
    color: Theme.infoOrangePale
    border.color: outlined ? Theme.warning : "transparent"
    border.width: outlined ? 1 : 0
    Icon {
        id: icon
        x: 10
        y: 8
        name: box.iconName
        color: Theme.infoOrange
        size: 18
    }
    Label {
        id: label
        x: icon.x + icon.width + 8
        y: 8
        width: box.width - x - 10
        color: Theme.infoOrange
        font.pixelSize: Theme.bodySmall
        wrapMode: Text.WordWrap
    }
}
