import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtQuick.Dialogs
import Qt.labs.platform as Platform
import Tandrel

// The open and save dialog behind QmlFileChooser. Qt Quick's FileDialog
// shows the desktop's own dialog where the platform theme offers one and its
// Qt Quick dialog otherwise; that one needs the Qt.labs.folderlistmodel
// module, and without it only a native dialog (Qt.labs.platform) can be
// tried. A request that no dialog can show fails instead of waiting forever.
Item {
    id: chooser
    // Whether Qt Quick's own file dialog can be built here; checked once.
    property bool quickDialogAvailable: canBuildQuickDialog()
    readonly property bool showing: quick.visible || platformDialog.visible
    property int requestId: -1

    function canBuildQuickDialog() {
        try {
            Qt.createQmlObject("import Qt.labs.folderlistmodel; FolderListModel {}", chooser).destroy()
            return true
        } catch (e) {
            return false
        }
    }

    function finish(url) {
        const id = requestId
        requestId = -1
        if (id >= 0)
            QmlFileChooser.answer(id, url)
    }

    function ask(id, save, title, suggestedFile, filters) {
        if (requestId >= 0) {
            finish("")
            quick.close()
            platformDialog.close()
        }
        requestId = id
        const suggested = suggestedFile.toString()
        const folder = suggested === "" ? "" : suggested.replace(/\/[^\/]*$/, "")
        if (quickDialogAvailable) {
            quick.title = title
            quick.fileMode = save ? FileDialog.SaveFile : FileDialog.OpenFile
            quick.acceptLabel = save ? qsTr("Save") : qsTr("Open")
            quick.nameFilters = filters
            if (folder !== "")
                quick.currentFolder = folder
            quick.selectedFile = suggestedFile
            quick.open()
            chooser.fitQuickDialog()
            if (save)
                nameFocus.restart()
        } else {
            platformDialog.title = title
            platformDialog.fileMode = save ? Platform.FileDialog.SaveFile : Platform.FileDialog.OpenFile
            platformDialog.acceptLabel = save ? qsTr("Save") : qsTr("Open")
            platformDialog.nameFilters = filters
            if (folder !== "")
                platformDialog.folder = folder
            platformDialog.currentFile = suggestedFile
            platformDialog.open()
        }
        if (!showing) {
            requestId = -1
            QmlFileChooser.fail(id, quickDialogAvailable
                                ? qsTr("no file dialog is available on this system.")
                                : qsTr("no file dialog is available on this system (the Qt.labs.folderlistmodel QML module is not installed)."))
        }
    }

    // Mends to Qt Quick's own dialog, whose parts are reached by their
    // names: Enter in the file name field accepts, as the button does; a
    // file's date gives way to its size where a row has no room for both;
    // its buttons are written as ours.
    property Item nameFieldHooked: null
    property Item listHooked: null
    function quickPart(item, matches) {
        if (!item)
            return null
        if (matches(item))
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = quickPart(item.children[i], matches)
            if (found)
                return found
        }
        return null
    }
    function named(name) { return quickPart(chooser.Overlay.overlay, (item) => item.objectName === name) }
    function fitQuickDialog() {
        const name = named("fileNameTextField") as TextField
        if (name && name !== nameFieldHooked) {
            nameFieldHooked = name
            name.accepted.connect(() => Qt.callLater(chooser.acceptTyped)) // once the field has handed over the name
        }
        // Its buttons in the case of every other dialog's ("Cancel", not "CANCEL").
        const box = quickPart(chooser.Overlay.overlay, (item) => item instanceof DialogButtonBox) as DialogButtonBox
        if (box)
            box.font.capitalization = Font.MixedCase
        const list = named("fileDialogListView") as ListView
        if (list && list !== listHooked) {
            listHooked = list
            list.contentItem.childrenChanged.connect(() => { if (chooser) chooser.fitRows(list) }) // the dialog may outlive this
        }
        if (list)
            fitRows(list)
    }
    // A save dialog opens with the keys in its file name, the base name
    // chosen: typing renames, Enter saves. After the dialog has placed its own focus.
    Timer {
        id: nameFocus
        interval: 0
        onTriggered: {
            const name = chooser.named("fileNameTextField") as TextField
            if (!name || !quick.visible)
                return
            name.forceActiveFocus(Qt.TabFocusReason)
            const dot = name.text.lastIndexOf(".")
            name.select(0, dot > 0 ? dot : name.text.length)
        }
    }
    function acceptTyped() {
        const box = quickPart(chooser.Overlay.overlay, (item) => item instanceof DialogButtonBox) as DialogButtonBox
        const accept = box ? box.standardButton(DialogButtonBox.Open) : null
        if (quick.visible && accept && accept.enabled)
            accept.clicked()
    }
    function fitRows(list) {
        const rows = list.contentItem.children
        for (let i = 0; i < rows.length; ++i) {
            const label = rows[i].contentItem !== undefined ? rows[i].contentItem : null
            const column = label && label.children.length > 0 ? label.children[0] : null
            const details = column && column.children.length > 1 ? column.children[1] : null
            if (!details || details.children.length < 2)
                continue
            const size = details.children[0]
            const date = details.children[1]
            if (size && date)
                date.visible = Qt.binding(() => details.width >= size.implicitWidth + date.implicitWidth + 12)
        }
    }

    FileDialog {
        id: quick
        objectName: "fileDialog"
        parentWindow: chooser.Window.window
        onAccepted: chooser.finish(selectedFile)
        onRejected: chooser.finish("")
    }
    Platform.FileDialog {
        id: platformDialog
        objectName: "nativeFileDialog"
        parentWindow: chooser.Window.window
        onAccepted: chooser.finish(file)
        onRejected: chooser.finish("")
    }
}
