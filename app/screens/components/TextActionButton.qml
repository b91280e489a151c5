import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// A flat button in the primary colour with an icon before its text ("+ Add New").
Button {
    id: control
    property string iconName
    property color tint: Theme.primary
    flat: true
    font.pixelSize: Theme.buttonText
    font.capitalization: Font.MixedCase
    contentItem: RowLayout {
        spacing: 6
        Icon { visible: control.iconName.length > 0; name: control.iconName; color: control.tint; size: 18 }
        Label { text: control.text; font: control.font; color: control.tint }
    }
}
