import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// A list section's title: bold, letter-spaced capitals beside a small bar
// of its colour, on a faint tint of it.
Rectangle {
    id: header
    property string title
    property color tint: Theme.primary
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: 36
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.08)
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        spacing: 8
        Rectangle { width: 4; height: 18; radius: 2; color: header.tint }
        Label {
            text: header.title
            color: header.tint
            font.pixelSize: Theme.labelLarge
            font.bold: true
            font.letterSpacing: 1.2
            Layout.fillWidth: true
        }
    }
}
