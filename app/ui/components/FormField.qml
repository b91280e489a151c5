import QtQuick
import Tandrel

// An outlined field bound to one value of a screen's form (FormState):
// shows form.fields[key] and writes every edit back.
OutlinedField {
    property var form
    property string key
    objectName: "field_" + key
    text: form && form.fields[key] !== undefined ? form.fields[key] : ""
    onEdited: form.fields[key] = text
}
