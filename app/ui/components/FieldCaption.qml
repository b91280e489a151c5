import QtQuick
import QtQuick.Controls
import Tandrel

// The caption above a form field.
Label {
    font.pixelSize: Theme.labelMedium
    font.weight: Font.DemiBold
    color: Theme.fieldLabel
    elide: Text.ElideRight
}
