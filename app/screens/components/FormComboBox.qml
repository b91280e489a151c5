import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tandrel

// A drop-down with a caption, bound to one value of a screen's form. `model`
// is a list of texts, or of objects with textRole/valueRole.
ColumnLayout {
    id: root
    property var form
    property string key
    property string caption
    property alias model: combo.model
    property alias textRole: combo.textRole
    property alias valueRole: combo.valueRole
    property alias combo: combo
    objectName: "combo_" + key
    spacing: 4

    FieldCaption {
        visible: root.caption.length > 0
        text: root.caption
        Layout.fillWidth: true
    }
    ComboBox {
        id: combo
        Layout.fillWidth: true
        implicitHeight: Theme.fieldHeight + 8
        font.pixelSize: Theme.bodyMedium
        readonly property var current: root.form ? root.form.fields[root.key] : undefined
        currentIndex: valueRole.length > 0 ? indexOfValue(current) : find(current)
        onActivated: root.form.fields[root.key] = valueRole.length > 0 ? currentValue : currentText
    }
}
