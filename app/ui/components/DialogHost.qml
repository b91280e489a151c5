import QtQuick
import QtQuick.Controls
import Tandrel

// The window's side of the Interaction and FileChooser seams: opens the
// requested dialog and answers when it closes.
Item {
    id: host
    anchors.fill: parent
    property alias confirmDialog: confirm
    property alias datePicker: picker
    property alias resultDialog: result
    property alias snackBar: snacks

    ConfirmDialog {
        id: confirm
        objectName: "confirmDialog"
        onAnswered: (id, yes) => QmlInteraction.answer(id, yes)
    }
    DatePickerDialog {
        id: picker
        objectName: "datePicker"
        onPicked: (id, date) => QmlInteraction.answer(id, date)
    }
    ResultDialog {
        id: result
        objectName: "resultDialog"
        onDone: (id) => QmlInteraction.answer(id, true)
    }
    SnackBarHost { id: snacks }
    ModalPopupWheel {} // the lists of modal dialogs scroll with the wheel

    FileChooserDialog { id: files; objectName: "fileChooserDialog" }

    Connections {
        target: QmlInteraction
        function onConfirmRequested(id, title, message, confirmText, confirmColor, cancelText, iconName, destructive) {
            confirm.ask(id, title, message, confirmText, confirmColor, cancelText, iconName, destructive)
        }
        function onDatePickRequested(id, initial, first, last) { picker.ask(id, initial, first, last) }
        function onSnackRequested(text, kind) { snacks.show(text, kind) }
        function onResultRequested(id, title, message, kind) { result.show(id, title, message, kind) }
    }
    Connections {
        target: QmlFileChooser
        function onFileRequested(id, save, title, suggestedFile, filters) {
            files.ask(id, save, title, suggestedFile, filters)
        }
    }
}
