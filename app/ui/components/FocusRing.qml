import QtQuick
import QtQuick.Templates as T
import Tandrel

// The ring round a control that has the keyboard focus (Tab), never shown
// for mouse presses.
Rectangle {
    property T.Control target: parent as T.Control
    anchors.fill: parent
    anchors.margins: -2
    radius: 6
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
    visible: target !== null && target.visualFocus
    z: 100
}
