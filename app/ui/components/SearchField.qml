import QtQuick
import QtQuick.Controls
import Tandrel

// A search field: a search icon, the hint, and a clear icon while it holds
// text. Every keystroke changes `text`.
TextField {
    id: field
    property bool showSearchIcon: true
    implicitHeight: Theme.fieldHeight + 4
    leftPadding: showSearchIcon ? 38 : 12
    rightPadding: text.length > 0 ? 38 : 12
    topPadding: 8
    bottomPadding: 8
    font.pixelSize: Theme.bodyMedium
    color: Theme.text
    placeholderTextColor: Theme.hint
    selectByMouse: true
    hoverEnabled: true
    // The window's Ctrl+F comes to the search box named "searchField".
    ToolTip.visible: hovered && !activeFocus && objectName === "searchField"
    ToolTip.text: qsTr("Search (Ctrl+F)")
    ToolTip.delay: 600
    background: Rectangle {
        radius: Theme.fieldRadius
        color: "white"
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.primary : Theme.fieldBorder
    }
    Icon {
        visible: field.showSearchIcon
        name: "search"
        color: Theme.secondaryText
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
    }
    ToolButton {
        objectName: "clearButton"
        visible: field.text.length > 0
        width: 36
        height: 36
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        contentItem: Icon { name: "clear"; color: Theme.secondaryText }
        onClicked: field.text = ""
    }
}
