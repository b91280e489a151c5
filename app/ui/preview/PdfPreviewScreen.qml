import QtQuick
import QtQuick.Controls
import Tandrel

// A finished report: its pages fitted to the width at first; Ctrl+wheel and Ctrl+plus/minus zoom (Ctrl+0 fits the width
// again), Page Up/Down, Home and End move by page. Download and Share sit
// in the app bar. Leaving the page closes the document, so the report's
// file is let go at once.
Page {
    id: page
    objectName: "pdfPreviewScreen"
    title: previewState.baseName
    property alias report: previewState.report
    property alias baseName: previewState.baseName
    property alias state: previewState
    property alias view: view
    // Until the user zooms, the pages follow the view's width.
    property bool fitWidth: true
    readonly property bool onTop: StackView.status === StackView.Active || StackView.view === null

    PdfPreviewScreenState { id: previewState }

    background: Rectangle { color: "#E0E0E0" }

    header: AppBarHeader {
        title: page.title
        titleSize: 14
        showBack: true
        ToolButton {
            id: downloadButton
            objectName: "downloadButton"
            contentItem: Icon { name: "download"; color: Theme.textOnPrimary; size: 24 }
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Download")
            Accessible.name: qsTr("Download")
            Keys.onReturnPressed: downloadButton.clicked()
            Keys.onEnterPressed: downloadButton.clicked()
            FocusRing { target: downloadButton }
            onClicked: previewState.download()
        }
        ToolButton {
            id: shareButton
            objectName: "shareButton"
            contentItem: Icon { name: "share"; color: Theme.textOnPrimary; size: 24 }
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Share")
            Accessible.name: qsTr("Share")
            Keys.onReturnPressed: shareButton.clicked()
            Keys.onEnterPressed: shareButton.clicked()
            FocusRing { target: shareButton }
            onClicked: previewState.share()
        }
    }

    function fit() {
        if (document.status === PreviewDocument.Ready && document.pageCount > 0 && view.width > 24)
            view.setScale((view.width - 24) / document.pagePointSize(0).width)
    }
    function zoom(factor) {
        fitWidth = false
        view.setScale(Math.max(0.25, Math.min(8, view.renderScale * factor)))
    }
    function goToPage(index) {
        if (document.pageCount > 0)
            view.goToPage(index)
    }

    PreviewDocument {
        id: document
        source: previewState.source
        onStatusChanged: if (page.fitWidth) page.fit()
    }

    PdfPagesView {
        id: view
        objectName: "pageView"
        anchors.fill: parent
        document: document
        onWidthChanged: if (page.fitWidth) page.fit()

        WheelHandler {
            acceptedModifiers: Qt.ControlModifier
            onWheel: (event) => page.zoom(event.angleDelta.y > 0 ? 1.1 : 1 / 1.1)
        }
    }

    // Where one is in a long report: the page at the top third of the view.
    Label {
        objectName: "pageLandmark"
        visible: view.count > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("Page %1 of %2").arg(view.currentPage + 1).arg(document.pageCount)
        color: "white"
        font.pixelSize: Theme.bodySmall
        leftPadding: 12
        rightPadding: 12
        topPadding: 6
        bottomPadding: 6
        background: Rectangle { radius: height / 2; color: "#B3212121" }
    }

    Shortcut { enabled: page.onTop; sequences: ["Ctrl++", "Ctrl+="]; onActivated: page.zoom(1.25) }
    Shortcut { enabled: page.onTop; sequence: "Ctrl+-"; onActivated: page.zoom(0.8) }
    Shortcut { enabled: page.onTop; sequence: "Ctrl+0"; onActivated: { page.fitWidth = true; page.fit() } }
    Shortcut { enabled: page.onTop; sequence: "PgDown"; onActivated: page.goToPage(view.currentPage + 1) }
    Shortcut { enabled: page.onTop; sequence: "PgUp"; onActivated: page.goToPage(view.currentPage - 1) }
    Shortcut { enabled: page.onTop; sequences: ["Home", "Ctrl+Home"]; onActivated: page.goToPage(0) }
    Shortcut { enabled: page.onTop; sequences: ["End", "Ctrl+End"]; onActivated: page.goToPage(document.pageCount - 1) }

    // The document holds the file while it names it: let go as soon as the
    // page leaves.
    StackView.onRemoved: document.source = ""
    Component.onDestruction: document.source = ""
}
