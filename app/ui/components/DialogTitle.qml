import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// A dialog's title row: an optional coloured icon and the title text.
Item {
    id: root
    property string text
    property string iconName
    property color iconColor: Theme.primary
    implicitHeight: row.implicitHeight + 28
    implicitWidth: row.implicitWidth + 48

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 20
        spacing: 8
        Icon {
            visible: root.iconName.length > 0
            name: root.iconName
            color: root.iconColor
            size: 24
        }
        Label {
            Layout.fillWidth: true
            text: root.text
            font.pixelSize: Theme.titleLarge
            font.bold: true
            color: Theme.text
            wrapMode: Text.WordWrap
        }
    }
}
