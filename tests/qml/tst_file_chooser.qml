import QtQuick
import QtQuick.Controls
import QtTest
import Tandrel
import TandrelTest

// The window's real open and save dialogs, opened through the FileChooser
// seam and answered as a user would: the test fails when the dialog cannot
// be shown on this system.
Item {
    id: root
    width: 1000
    height: 700

    DialogHost { id: host }

    TestCase {
        name: "FileChooser"
        when: windowShown

        function dialogPart(name) {
            return findChild(root.Overlay.overlay, name)
        }
        function findItem(item, matches) {
            if (matches(item))
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findItem(item.children[i], matches)
                if (found)
                    return found
            }
            return null
        }
        // The dialog's own button that accepts: "Open" or "Save".
        function acceptButton() {
            const box = findItem(root.Overlay.overlay, (item) => item instanceof DialogButtonBox && item.visible)
            return box ? box.standardButton(DialogButtonBox.Open) : null
        }

        function test_aDialogThatCannotBeShownFailsTheRequest() {
            const chooser = findChild(host, "fileChooserDialog")
            verify(chooser.quickDialogAvailable, "Qt Quick's file dialog can be built")
            chooser.quickDialogAvailable = false // as without Qt.labs.folderlistmodel; offscreen has no native dialog
            ChooserProbe.askSave("Save backup", "backup.xlsx", ["Excel workbook (*.xlsx)"])
            chooser.quickDialogAvailable = true
            tryVerify(() => ChooserProbe.done, 10000, "answered at once")
            compare(ChooserProbe.path, "")
            compare(ChooserProbe.error, "Could not open the file dialog: no file dialog is available on this system "
                    + "(the Qt.labs.folderlistmodel QML module is not installed).")
        }

        function test_saveDialogSuggestsTheNameAndAnswersThePathTyped() {
            ChooserProbe.askSave("Save report", "Cash_Book.pdf", ["PDF document (*.pdf)"])
            const dialog = findChild(host, "fileDialog")
            tryVerify(() => dialog.visible, 10000, "save dialog shown")
            compare(ChooserProbe.error, "")
            const name = dialogPart("fileNameTextField")
            tryVerify(() => name && name.visible, 10000, "file name field shown")
            compare(name.text, "Cash_Book.pdf")
            verify(dialog.currentFolder.toString().endsWith("/Documents"), dialog.currentFolder)
            tryVerify(() => name.activeFocus && name.selectedText === "Cash_Book", 2000,
                      "the keys start in the name, its base chosen")
            dialog.currentFolder = "file://" + ChooserProbe.scratchFolder
            name.selectAll()
            for (const key of "Renamed.pdf")
                keyClick(key)
            const accept = acceptButton()
            verify(accept, "accept button")
            compare(accept.text, "Save")
            keyClick(Qt.Key_Return) // in the name field, as the button
            tryVerify(() => ChooserProbe.done, 10000, "answered")
            compare(ChooserProbe.error, "")
            compare(ChooserProbe.path, ChooserProbe.scratchFolder + "/Renamed.pdf")
        }

        function test_openDialogAcceptsAndCancels() {
            ChooserProbe.askOpen("Select backup", ["Excel workbook (*.xlsx)"])
            const dialog = findChild(host, "fileDialog")
            tryVerify(() => dialog.visible, 10000, "open dialog shown")
            const accept = acceptButton()
            verify(accept, "accept button")
            compare(accept.text, "Open")
            compare(dialogPart("fileNameTextField").visible, false)
            dialog.reject()
            tryVerify(() => ChooserProbe.done, 10000, "answered")
            compare(ChooserProbe.path, "")
            compare(ChooserProbe.error, "")

            ChooserProbe.askOpen("Select file", ["Test files (*.qml)"])
            tryVerify(() => dialog.visible, 10000, "open dialog shown again")
            const existing = Qt.resolvedUrl("tst_file_chooser.qml")
            dialog.currentFolder = existing.toString().replace(/\/[^\/]*$/, "")
            let entry = null
            tryVerify(() => (entry = findItem(root.Overlay.overlay, (item) => String(item.objectName).startsWith("fileDialogDelegate")
                                                                         && item.fileName === "tst_file_chooser.qml")) !== null,
                      2000, "the file is listed")
            mouseClick(entry)
            mouseClick(acceptButton())
            tryVerify(() => ChooserProbe.done, 10000, "answered")
            compare("file://" + ChooserProbe.path, existing.toString())
        }

        // Where a row has no room for a file's size and date side by side, the date gives way.
        function test_aNarrowDialogNeverDrawsTheDateOverTheSize_data() {
            return [{tag: "1000", width: 1000, date: true}, {tag: "440", width: 440, date: false}]
        }
        function test_aNarrowDialogNeverDrawsTheDateOverTheSize(data) {
            root.Window.window.width = data.width
            const pdf = ChooserProbe.writePdf(1)
            ChooserProbe.askOpen("Select report", ["PDF document (*.pdf)"])
            const dialog = findChild(host, "fileDialog")
            tryVerify(() => dialog.visible, 10000, "open dialog shown")
            dialog.currentFolder = "file://" + ChooserProbe.scratchFolder
            let entry = null
            tryVerify(() => (entry = findItem(root.Overlay.overlay, (item) => String(item.objectName).startsWith("fileDialogDelegate")
                                                                         && "file://" + pdf === String(item.file))) !== null,
                      2000, "the report is listed")
            const details = entry.contentItem.children[0].children[1]
            const size = details.children[0]
            const date = details.children[1]
            tryCompare(date, "visible", data.date)
            if (date.visible)
                verify(date.x >= size.x + size.implicitWidth, "date at " + date.x + " after the size's " + size.implicitWidth)
            dialog.reject()
            tryVerify(() => ChooserProbe.done, 10000, "answered")
            root.Window.window.width = 1000
        }
    }
}
