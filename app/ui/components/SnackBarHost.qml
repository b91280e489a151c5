import QtQuick
import QtQuick.Controls
import Tandrel

// Snack bars at the bottom of the window, 4 seconds each. A message that
// arrives while another is shown waits its turn, so each can be read (a
// lookup's warning is not swept away by the save's success); a repeat of
// the message shown or waiting is dropped. The bar lives in the window's
// overlay, above any open dialog and its dimming.
Item {
    id: host
    property string text
    property string kind: "default" // "default", "success", "error"
    property var waiting: []        // [{text, kind}], oldest first
    readonly property bool showing: timer.running
    property int shownMs: 4000

    function show(text, kind) {
        if (timer.running || gap.running) {
            const last = waiting.length > 0 ? waiting[waiting.length - 1] : {text: host.text, kind: host.kind}
            if (last.text !== text || last.kind !== kind)
                waiting = waiting.concat([{text: text, kind: kind}])
            return
        }
        host.text = text
        host.kind = kind
        timer.restart()
    }
    function next() {
        if (waiting.length === 0)
            return
        gap.start()
    }

    Timer { id: timer; interval: host.shownMs; onTriggered: host.next() }
    // A short pause between two messages, so the change is seen.
    Timer {
        id: gap
        interval: Theme.animationMs + 50
        onTriggered: {
            const message = host.waiting[0]
            host.waiting = host.waiting.slice(1)
            host.text = message.text
            host.kind = message.kind
            timer.restart()
        }
    }

    Rectangle {
        id: bar
        objectName: "snackBar"
        parent: host.Overlay.overlay ? host.Overlay.overlay as Item : host
        z: 10000
        x: (parent.width - width) / 2
        y: parent.height - height - 16
        width: Math.min(parent.width - 32, Math.max(344, label.implicitWidth + 32))
        height: label.implicitHeight + 28
        radius: 4
        color: host.kind === "success" ? Theme.success : host.kind === "error" ? Theme.error : Theme.snackDefault
        opacity: timer.running ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
        Label {
            id: label
            objectName: "snackText"
            anchors.fill: parent
            anchors.margins: 14
            anchors.leftMargin: 16
            text: host.text
            color: "white"
            font.pixelSize: Theme.snackText
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
        TapHandler { onTapped: { timer.stop(); host.next() } }
    }
}
