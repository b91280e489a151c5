/*
 * Keeps an image of one PDF page in step with the item's size. A change of document, page, size,
 * scene or pixel ratio leads to scheduleRequest, which runs requestImage once from the event loop.
 * That asks the document's renderer for an image and keeps the ticket, and onRendered accepts only
 * the image with that ticket. A non-zero m_ticket means that a request is outstanding.
 */
#include "ui/preview/pdf_page_item.h"

#include "ui/preview/preview_document.h"

#include <QPainter>
#include <QQuickWindow>
#include <QTimer>

#include <cmath>

PdfPageItem::PdfPageItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
    setFillColor(Qt::white);
}

PdfPageItem::~PdfPageItem() { cancelRequest(); }

void PdfPageItem::setDocument(PreviewDocument* document)
{
    if (document == m_document)
        return;
    cancelRequest();
    if (m_document)
        m_document->disconnect(this);
    m_document = document;
    if (m_document)
        connect(m_document, &PreviewDocument::rendererChanged, this, [this] {
            // Each renderer counts its tickets from 1, so an old ticket kept here could match
            // another page's image from a new renderer.
            cancelRequest();
            m_image = {};
            setDrawn(false);
            update();
            scheduleRequest();
        });
    m_image = {};
    setDrawn(false);
    emit documentChanged();
    scheduleRequest();
}

void PdfPageItem::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    cancelRequest();
    m_image = {};
    setDrawn(false);
    emit pageChanged();
    scheduleRequest();
}

void PdfPageItem::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), m_image);
}

void PdfPageItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        // The image stays for paint to stretch; only the claim that it fits the current size is
        // withdrawn.
        setDrawn(false);
        scheduleRequest();
    }
}

void PdfPageItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // The pixels needed depend on the window's ratio as well: 200 units wide are 200 pixels at 1.0
    // but 300 at 1.5, with no change of geometry.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        scheduleRequest();
}

// A zoom changes the size of every page many times a second: ask once the
// size has settled for this turn of the event loop.
void PdfPageItem::scheduleRequest()
{
    if (m_requestQueued)
        return;
    m_requestQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so that a change from here on can queue another request.
        m_requestQueued = false;
        requestImage();
    });
}

void PdfPageItem::requestImage()
{
    PdfPageRenderer* renderer = m_document ? m_document->renderer() : nullptr;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up, so the image covers the item: 100.2 units at ratio 1.5 are 150.3 and ask for 151
    // pixels.
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (!renderer || m_page < 0 || pixels.isEmpty() || m_document->status() != PreviewDocument::Status::Ready)
        return;
    // Comparing the size is enough, because a new page or document has already cleared the ticket.
    if (m_ticket && pixels == m_requested)
        return;
    // The size went away and came back before another request was made, so the image in hand fits
    // again.
    if (!m_ticket && m_image.size() == pixels) {
        setDrawn(true);
        return;
    }
    cancelRequest();
    m_requested = pixels;
    m_renderedConnection = connect(renderer, &PdfPageRenderer::rendered, this, &PdfPageItem::onRendered);
    m_ticket = renderer->request(m_page, pixels);
}

void PdfPageItem::cancelRequest()
{
    if (!m_ticket)
        return;
    // The document or its renderer may be gone already; the ticket and the connection are dropped
    // all the same.
    if (PdfPageRenderer* renderer = m_document ? m_document->renderer() : nullptr)
        renderer->cancel(m_ticket);
    disconnect(m_renderedConnection);
    m_ticket = 0;
}

void PdfPageItem::onRendered(quint64 ticket, const QImage& image)
{
    // The renderer signals every finished page to all connected items, so images meant for others
    // arrive here too.
    if (ticket != m_ticket)
        return;
    disconnect(m_renderedConnection);
    m_ticket = 0;
    m_image = image;
    setDrawn(true);
    update();
}

void PdfPageItem::setDrawn(bool drawn)
{
    if (drawn == m_drawn)
        return;
    m_drawn = drawn;
    emit drawnChanged();
}
