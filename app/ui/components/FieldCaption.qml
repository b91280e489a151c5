import QtQuick
import QtQuick.Controls
import Tandrel

// The caption above a form field; a long one wraps.
Label {
    font.pixelSize: Theme.labelMedium
    font.weight: Font.DemiBold
    color: Theme.fieldLabel
    wrapMode: Text.WordWrap
}
