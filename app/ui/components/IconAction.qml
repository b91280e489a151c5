import QtQuick
import QtQuick.Controls
import Tandrel

// A small icon button of a row (edit, delete), with an optional tooltip.
ToolButton {
    id: action
    // Enter (and the keypad's) presses the focused button, as Space does.
    Keys.onReturnPressed: action.clicked()
    Keys.onEnterPressed: action.clicked()
    FocusRing { target: action }
    property string iconName
    property color iconColor: Theme.primary
    property string tip
    implicitWidth: 36
    implicitHeight: 36
    contentItem: Icon { name: action.iconName; color: action.iconColor; size: 20 }
    ToolTip.visible: tip.length > 0 && hovered
    ToolTip.text: tip
    Accessible.name: tip
}
