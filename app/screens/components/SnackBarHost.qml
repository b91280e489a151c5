import QtQuick
import QtQuick.Controls
import Tandrel

// Snack bars at the bottom of the window, 4 seconds each; a new one
// replaces the one shown.
Item {
    id: host
    property string text
    property string kind: "default" // "default", "success", "error"
    readonly property bool showing: bar.opacity > 0 && timer.running
    anchors.fill: parent
    z: 1000

    function show(text, kind) {
        host.text = text
        host.kind = kind
        timer.restart()
    }

    Timer { id: timer; interval: 4000 }

    Rectangle {
        id: bar
        objectName: "snackBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Math.min(host.width - 32, Math.max(344, label.implicitWidth + 32))
        height: label.implicitHeight + 28
        radius: 4
        color: host.kind === "success" ? Theme.success : host.kind === "error" ? Theme.error : Theme.snackDefault
        opacity: timer.running ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
        Label {
            id: label
            anchors.fill: parent
            anchors.margins: 14
            anchors.leftMargin: 16
            text: host.text
            color: "white"
            font.pixelSize: Theme.snackText
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
        TapHandler { onTapped: timer.stop() }
    }
}
