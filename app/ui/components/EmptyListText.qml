import QtQuick
import QtQuick.Controls
import Tandrel

// The centred grey text a list area shows instead of an empty list.
Label {
    anchors.centerIn: parent
    visible: text.length > 0
    color: Theme.secondaryText
    font.pixelSize: Theme.bodyLarge
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    width: Math.min(implicitWidth, parent ? parent.width - 32 : implicitWidth)
}
