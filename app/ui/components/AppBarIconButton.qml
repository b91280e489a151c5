import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// An app bar action with an icon before its white text ("+ Add").
ToolButton {
    id: control
    // Enter (and the keypad's) presses the focused button, as Space does.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    FocusRing { target: control }
    property string iconName
    font.pixelSize: Theme.labelLarge
    font.weight: Font.DemiBold
    contentItem: RowLayout {
        spacing: 4
        Icon { name: control.iconName; color: Theme.textOnPrimary; size: 20 }
        Label {
            text: control.text
            font: control.font
            color: Theme.textOnPrimary
        }
    }
}
