import QtQuick

// A Material icon by its ligature name ("search", "calendar_today").
Text {
    property string name
    property int size: 20
    text: name
    font.family: Theme.iconFont
    font.pixelSize: size
    color: Theme.text
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.NativeRendering
}
