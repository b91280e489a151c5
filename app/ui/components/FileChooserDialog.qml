import QtQuick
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
            quick.acceptLabel = save ? "Save" : "Open"
            quick.nameFilters = filters
            if (folder !== "")
                quick.currentFolder = folder
            quick.selectedFile = suggestedFile
            quick.open()
        } else {
            platformDialog.title = title
            platformDialog.fileMode = save ? Platform.FileDialog.SaveFile : Platform.FileDialog.OpenFile
            platformDialog.acceptLabel = save ? "Save" : "Open"
            platformDialog.nameFilters = filters
            if (folder !== "")
                platformDialog.folder = folder
            platformDialog.currentFile = suggestedFile
            platformDialog.open()
        }
        if (!showing) {
            requestId = -1
            QmlFileChooser.fail(id, quickDialogAvailable
                                ? "no file dialog is available on this system."
                                : "no file dialog is available on this system (the Qt.labs.folderlistmodel QML module is not installed).")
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
