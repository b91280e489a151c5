import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// One entry of a menu (reports, the data menu): a full-width button in the
// primary colour with white text, its icon (18) if any and its label (14, semi-bold).
Button {
    id: control
    // Enter (and the keypad's) presses the focused button, as Space does.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    FocusRing { target: control }
    property string iconName

    Layout.fillWidth: true
    highlighted: true
    Material.background: Theme.primary
    topInset: 0
    bottomInset: 0
    leftPadding: 16
    rightPadding: 16
    topPadding: 14
    bottomPadding: 14
    Accessible.name: text

    background: Rectangle {
        radius: 8
        color: control.enabled ? (control.down ? Theme.primaryDark : Theme.primary) : "#9EBFBC"
    }
    contentItem: RowLayout {
        spacing: 10
        Icon { visible: control.iconName.length > 0; name: control.iconName; color: "white"; size: 18 }
        Label {
            Layout.fillWidth: true
            text: control.text
            color: "white"
            font.pixelSize: 14
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
        }
    }
}
