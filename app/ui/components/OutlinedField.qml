import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tandrel

// A compact outlined text field (radius 6) with an optional caption above
// and an optional icon at its end. Read-only fields report taps.
ColumnLayout {
    id: root
    property string caption
    property alias text: input.text
    property alias placeholderText: input.placeholderText
    property alias readOnly: input.readOnly
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator
    property alias field: input
    property string trailingIcon
    signal tapped()
    signal iconTapped()
    signal edited()
    // Every key before the field takes it: accept the event to keep it from the field.
    signal keyPressed(var event)

    spacing: 4

    FieldCaption {
        visible: root.caption.length > 0
        text: root.caption
        Layout.fillWidth: true
    }

    TextField {
        id: input
        Layout.fillWidth: true
        implicitHeight: Theme.fieldHeight
        topPadding: 8
        bottomPadding: 8
        leftPadding: 10
        rightPadding: root.trailingIcon.length > 0 ? 34 : 10
        font.pixelSize: Theme.bodyMedium
        color: enabled ? Theme.text : Theme.secondaryText
        placeholderTextColor: Theme.hint
        selectByMouse: true
        // A read-only field is a button for its dialog: a tap must not take
        // the focus back from the dialog it opened; Enter or Space opens it too.
        activeFocusOnPress: !readOnly
        Keys.onPressed: (event) => {
            root.keyPressed(event)
            if (event.accepted)
                return
            if (readOnly && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
                event.accepted = true
                root.tapped()
            }
        }
        onTextEdited: root.edited()
        background: Rectangle {
            radius: Theme.fieldRadius
            color: input.readOnly || !input.enabled ? "#F0F0F0" : "white"
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? Theme.primary : Theme.fieldBorder
        }
        Icon {
            visible: root.trailingIcon.length > 0
            name: root.trailingIcon
            color: Theme.primary
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            TapHandler { onTapped: root.iconTapped() }
        }
        TapHandler {
            enabled: input.readOnly
            onTapped: root.tapped()
        }
    }
}
