import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// A multi-line outlined field with a caption, bound to one value of a form.
ColumnLayout {
    id: root
    property var form
    property string key
    property string caption
    property int lines: 2
    objectName: "field_" + key
    spacing: 4

    FieldCaption {
        visible: root.caption.length > 0
        text: root.caption
        Layout.fillWidth: true
    }
    TextArea {
        id: area
        Layout.fillWidth: true
        implicitHeight: root.lines * 20 + 20
        font.pixelSize: Theme.bodyMedium
        color: Theme.text
        wrapMode: TextEdit.Wrap
        selectByMouse: true
        topPadding: 8
        bottomPadding: 8
        leftPadding: 10
        rightPadding: 10
        text: root.form && root.form.fields[root.key] !== undefined ? root.form.fields[root.key] : ""
        onTextChanged: if (root.form && activeFocus) root.form.fields[root.key] = text
        background: Rectangle {
            radius: Theme.fieldRadius
            color: "white"
            border.width: area.activeFocus ? 2 : 1
            border.color: area.activeFocus ? Theme.primary : Theme.fieldBorder
        }
    }
}
