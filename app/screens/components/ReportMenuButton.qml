import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// One entry of a report menu: a full-width raised button in the primary
// colour with white text, its icon (18) and its label (14, semi-bold).
Button {
    id: control
    property string iconName

    Layout.fillWidth: true
    implicitHeight: 48
    highlighted: true
    Material.accent: Theme.primary
    Material.elevation: 2
    font.pixelSize: 14
    font.weight: Font.DemiBold
    font.capitalization: Font.MixedCase
    leftPadding: 16
    rightPadding: 16
    Accessible.name: text

    contentItem: RowLayout {
        spacing: 12
        Icon {
            name: control.iconName
            size: 18
            color: control.enabled ? "white" : Theme.hint
        }
        Label {
            Layout.fillWidth: true
            text: control.text
            font: control.font
            color: control.enabled ? "white" : Theme.hint
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }
}
