import QtQuick
import QtQuick.Controls
import Tandrel

// A white, semi-bold text action of the app bar.
ToolButton {
    id: control
    // Enter (and the keypad's) presses the focused button, as Space does.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    FocusRing { target: control }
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
