import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// A section title in upper case, bold and letter-spaced, after an icon.
RowLayout {
    property string iconName
    property string title
    Layout.fillWidth: true
    Layout.topMargin: 8
    spacing: 8
    Icon { name: parent.iconName; color: Theme.primary; size: 20 }
    Label {
        text: parent.title.toUpperCase()
        font.pixelSize: Theme.labelMedium
        font.bold: true
        font.letterSpacing: 1.2
        color: Theme.primary
    }
}
