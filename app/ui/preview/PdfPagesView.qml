pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tandrel

// The pages of a PreviewDocument in a column, each drawn at `renderScale`
// (pixels per point). Only the pages on screen exist and are drawn.
ListView {
    id: view

    required property PreviewDocument document
    property real renderScale: 1
    // The page at the top third of the view (the last once scrolled to the end).
    readonly property int currentPage: {
        if (count === 0)
            return -1
        if (atYEnd && contentHeight > height)
            return count - 1
        const found = indexAt(contentX + width / 2, contentY + height / 3)
        return found < 0 ? 0 : found
    }

    function goToPage(index) {
        positionViewAtIndex(Math.max(0, Math.min(count - 1, index)), ListView.Beginning)
    }

    // Keeps the point at the middle of the view in place while zooming.
    function setScale(scale) {
        if (scale === renderScale)
            return
        const middle = (contentY + height / 2) / Math.max(1, contentHeight)
        renderScale = scale
        forceLayout()
        contentY = Math.max(originY, middle * contentHeight - height / 2)
    }

    clip: true
    spacing: 12
    topMargin: 12
    bottomMargin: 12
    model: document.status === PreviewDocument.Ready ? document.pageCount : 0
    contentWidth: Math.max(width, document.widestPage * renderScale + 24)
    flickableDirection: contentWidth > width ? Flickable.HorizontalAndVerticalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    ScrollBar.vertical: ScrollBar {}
    ScrollBar.horizontal: ScrollBar {}

    delegate: Item {
        id: slot
        required property int index
        readonly property size points: view.document.pagePointSize(index)
        width: view.contentWidth
        height: Math.round(points.height * view.renderScale)

        Rectangle {
            // A shadow edge, as paper on a desk.
            x: sheet.x + 1
            y: sheet.y + 1
            width: sheet.width
            height: sheet.height
            color: "#9E9E9E"
        }
        PdfPageItem {
            id: sheet
            objectName: "page" + slot.index
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.round(slot.points.width * view.renderScale)
            height: slot.height
            document: view.document
            page: slot.index
        }
    }
}
