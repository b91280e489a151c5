import QtQuick
import QtQuick.Controls
import Tandrel

// "12 heads found" beside a list.
Label {
    color: Theme.secondaryText
    font.pixelSize: Theme.bodySmall
    font.weight: Font.Medium
}
