import QtQuick
import QtQuick.Controls
import Tandrel

// A white, semi-bold text action of the app bar.
ToolButton {
    id: control
    font.pixelSize: Theme.labelLarge
    font.weight: Font.DemiBold
    font.capitalization: Font.MixedCase
    contentItem: Label {
        text: control.text
        font: control.font
        color: Theme.textOnPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
