import QtQuick
import QtQuick.Controls
import Tandrel

// The text of a table cell; an empty value shows `emptyText`, a grey "–".
Label {
    property string value
    property string emptyText: "–"
    property bool centred: false
    anchors.fill: parent
    text: value.length > 0 ? value : emptyText
    color: value.length > 0 ? Theme.text : Theme.hint
    font.pixelSize: Theme.tableCellSize
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
}
