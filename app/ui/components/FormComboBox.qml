import QtQuick
import Tandrel

// A drop-down bound to one value of a screen's form: shows the entry whose
// value is form.fields[key] and writes the chosen entry's value back.
// `model` holds the texts shown, `values` what is stored (the texts themselves by default).
OutlinedComboBox {
    id: root
    property var form
    property string key
    property var values: model
    objectName: "combo_" + key
    currentIndex: form && values ? values.indexOf(form.fields[key]) : -1
    onActivated: (index) => form.fields[key] = values[index]
}
