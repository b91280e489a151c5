import QtQuick
import QtQuick.Controls
import QtQuick.Pdf
import Tandrel

// A finished report: its pages in QtPdf's scrollable, zoomable view (no
// toolbar of its own), with Download and Share in the app bar.
Page {
    id: page
    objectName: "pdfPreviewScreen"
    title: previewState.baseName
    property alias reportPath: previewState.reportPath
    property alias baseName: previewState.baseName
    property alias state: previewState

    PdfPreviewScreenState { id: previewState }

    background: Rectangle { color: "#E0E0E0" }

    header: AppBarHeader {
        title: page.title
        showBack: true
        ToolButton {
            objectName: "downloadButton"
            contentItem: Icon { name: "download"; color: Theme.textOnPrimary; size: 24 }
            ToolTip.visible: hovered
            ToolTip.text: "Download"
            onClicked: previewState.download()
        }
        ToolButton {
            objectName: "shareButton"
            contentItem: Icon { name: "share"; color: Theme.textOnPrimary; size: 24 }
            ToolTip.visible: hovered
            ToolTip.text: "Share"
            onClicked: previewState.share()
        }
    }

    PdfMultiPageView {
        id: view
        objectName: "pageView"
        anchors.fill: parent
        document: PdfDocument { source: previewState.source }
    }
}
