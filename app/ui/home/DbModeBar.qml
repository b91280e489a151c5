import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// The strip that shows which database is in use; a tap asks to switch.
Rectangle {
    id: bar
    required property HomeScreenState home
    readonly property bool actual: home.actualMode
    objectName: "dbModeBar"
    implicitHeight: Math.max(30, modeText.implicitHeight + 10)
    color: actual ? "#C8E6C9" : "#FFECB3"

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 6
        Item { Layout.fillWidth: true }
        Icon {
            name: bar.actual ? "lock_outline" : "science"
            size: 16
            color: bar.actual ? "#2E7D32" : "#FF6F00"
        }
        Label {
            id: modeText
            objectName: "dbModeText"
            Layout.fillWidth: implicitWidth > bar.width - 60
            Layout.maximumWidth: bar.width - 60
            text: bar.actual ? qsTr("ACTUAL DATABASE — Your Real Data  (tap to switch)")
                             : qsTr("SAMPLE DATABASE — Demo Data  (tap to switch)")
            color: bar.actual ? "#1B5E20" : "#FF6F00"
            font.pixelSize: 12
            font.bold: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item { Layout.fillWidth: true }
    }

    TapHandler { onTapped: bar.home.switchDatabase() }
}
