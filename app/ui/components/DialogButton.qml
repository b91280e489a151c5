import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tandrel

// A dialog action: flat text in the tint, or raised (filled with the tint).
Button {
    id: control
    // Enter (and the keypad's) presses the focused button, as Space does.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    FocusRing { target: control }
    property bool raised: false
    property color tint: Theme.primary
    flat: !raised
    highlighted: raised
    Material.accent: tint
    font.pixelSize: Theme.buttonText
    font.weight: Font.DemiBold
    font.capitalization: Font.MixedCase
    contentItem: Label {
        text: control.text
        font: control.font
        color: !control.enabled ? Theme.hint : control.raised ? "white" : control.tint
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
