import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// A compact button with a Material icon and a text; `iconOnly` shows the
// icon alone with the text as tooltip. Styles: "filled", "outlined", "tonal".
Button {
    id: control
    // Enter (and the keypad's) presses the focused button, as Space does.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    FocusRing { target: control }
    property string iconName
    property string style: "tonal"
    property bool iconOnly: false
    property color tint: Theme.primary

    implicitHeight: Theme.fieldHeight
    implicitWidth: iconOnly ? Theme.fieldHeight : contentItem.implicitWidth + leftPadding + rightPadding
    leftPadding: iconOnly ? 0 : 12
    rightPadding: iconOnly ? 0 : 14
    topPadding: 0
    bottomPadding: 0
    topInset: 0
    bottomInset: 0
    font.pixelSize: Theme.buttonText
    font.weight: Font.DemiBold
    font.capitalization: Font.MixedCase
    hoverEnabled: true
    ToolTip.visible: iconOnly && hovered
    ToolTip.text: text
    Accessible.name: text

    readonly property color foregroundColor: !enabled ? Theme.hint : style === "filled" || iconOnly ? "white" : tint

    contentItem: RowLayout {
        spacing: 6
        Icon {
            visible: control.iconName.length > 0
            name: control.iconName
            size: 18
            color: control.foregroundColor
            Layout.alignment: Qt.AlignVCenter | (control.iconOnly ? Qt.AlignHCenter : 0)
            Layout.fillWidth: control.iconOnly
        }
        Label {
            visible: !control.iconOnly
            text: control.text
            font: control.font
            color: control.foregroundColor
            elide: Text.ElideRight
            Layout.alignment: Qt.AlignVCenter
        }
    }

    background: Rectangle {
        radius: Theme.fieldRadius
        color: {
            if (!control.enabled)
                return control.style === "outlined" ? "white" : "#E0E0E0"
            const base = control.style === "filled" || control.iconOnly ? control.tint
                       : control.style === "outlined" ? Qt.rgba(1, 1, 1, 1) : Qt.rgba(control.tint.r, control.tint.g, control.tint.b, 0.12)
            return control.down ? Qt.darker(base, 1.15) : control.hovered ? Qt.darker(base, 1.05) : base
        }
        border.width: control.style === "outlined" && !control.iconOnly ? 1 : 0
        border.color: control.enabled ? control.tint : Theme.hint
    }
}
