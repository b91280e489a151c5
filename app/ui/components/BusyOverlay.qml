import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// A translucent dark layer over a page's body with a centred card holding
// a spinner and a text; it swallows clicks while shown.
Rectangle {
    id: overlay
    property string text
    objectName: "busyOverlay"
    color: "#66000000"

    MouseArea { anchors.fill: parent; hoverEnabled: true; preventStealing: true }

    Card {
        anchors.centerIn: parent
        padding: 24
        ColumnLayout {
            spacing: 12
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                running: overlay.visible
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: overlay.text
                font.pixelSize: Theme.bodyMedium
                color: Theme.text
            }
        }
    }
}
