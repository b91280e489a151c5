import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    id: window
    width: 1280
    height: 720
    visible: true
    title: "Tandrel Plus"
    Material.theme: Material.Light
    Material.primary: "#0F766E"
    Material.accent: "#0F766E"

    header: ToolBar {
        Material.background: "#0F766E"
        Label {
            anchors.fill: parent
            anchors.leftMargin: 16
            verticalAlignment: Text.AlignVCenter
            text: AppBridge.orgName
            color: "white"
            font.pixelSize: 16
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
