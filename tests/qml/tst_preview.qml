import QtQuick
import QtQuick.Controls
import QtTest
import Tandrel
import TandrelTest

// The report preview: opened with the report its push hands over, fitted to
// the width, zoomed and paged from the keyboard; its file let go when it closes.
Item {
    id: root
    width: 900
    height: 700

    StackView { id: stack; anchors.fill: parent; initialItem: Item {} }
    Component { id: preview; PdfPreviewScreen {} }

    TestCase {
        name: "Preview"
        when: windowShown

        function openPreview(pages) {
            const path = ChooserProbe.writePdf(pages)
            const page = stack.push(preview, {}, StackView.Immediate)
            page.view.document.source = "file://" + path
            tryCompare(page.view.document, "pageCount", pages)
            return {page: page, path: path}
        }

        function test_fitsTheWidthZoomsAndPagesFromTheKeyboard() {
            const opened = openPreview(3)
            const view = opened.page.view
            const fitted = view.renderScale
            tryVerify(() => Math.abs(view.renderScale * 595 - (view.width - 24)) < 8, 10000,
                      "an A4 page fills the width: " + view.renderScale)
            keyClick(Qt.Key_Plus, Qt.ControlModifier)
            verify(view.renderScale > fitted * 1.2, "zoomed in")
            keyClick(Qt.Key_Minus, Qt.ControlModifier)
            keyClick(Qt.Key_Minus, Qt.ControlModifier)
            verify(view.renderScale < fitted, "zoomed out")
            keyClick(Qt.Key_0, Qt.ControlModifier)
            tryVerify(() => Math.abs(view.renderScale - fitted) < 0.01, 10000, "fitted again")
            mouseWheel(view, view.width / 2, view.height / 2, 0, 120, Qt.NoButton, Qt.ControlModifier)
            verify(view.renderScale > fitted * 1.05, "Ctrl+wheel zooms")

            const landmark = findChild(opened.page, "pageLandmark")
            compare(landmark.text, "Page 1 of 3")
            keyClick(Qt.Key_PageDown)
            tryCompare(view, "currentPage", 1)
            compare(landmark.text, "Page 2 of 3")
            keyClick(Qt.Key_End)
            tryCompare(view, "currentPage", 2)
            compare(landmark.text, "Page 3 of 3")
            keyClick(Qt.Key_Home)
            tryCompare(view, "currentPage", 0)
            stack.pop(StackView.Immediate)
        }

        // As the navigator opens it: the report comes with the push, and its
        // file lives as long as the page.
        function test_thePreviewTakesItsReportFromThePushAndLetsItGoWhenClosed() {
            const handOver = ChooserProbe.reportHandOver(2)
            verify(handOver)
            const path = ChooserProbe.lastReportPath()
            const page = stack.push(preview, {report: handOver, baseName: "Report_20260615"}, StackView.Immediate)
            compare(page.title, "Report_20260615")
            tryCompare(page.view.document, "pageCount", 2)
            stack.pop(StackView.Immediate)
            tryVerify(() => !ChooserProbe.fileExists(path), 10000, "the report's file goes with its preview")
        }

        function test_aClosedPreviewLetsGoOfItsFileEvenWhileDrawing_data() {
            return [{tag: "drawn", settle: true}, {tag: "still drawing", settle: false}]
        }
        function test_aClosedPreviewLetsGoOfItsFileEvenWhileDrawing(data) {
            const opened = openPreview(30)
            verify(ChooserProbe.heldOpen(opened.path), "open while shown")
            if (data.settle)
                tryVerify(() => findChild(opened.page.view, "page0") && findChild(opened.page.view, "page0").drawn,
                          10000, "the first page is drawn")
            else
                keyClick(Qt.Key_Plus, Qt.ControlModifier) // every page on screen asks again
            stack.pop(StackView.Immediate)
            // Let go by the page renderer too: nothing drawn can reach the closed page after this.
            tryVerify(() => !ChooserProbe.heldOpen(opened.path), 10000, "the file is let go")
        }
    }
}
