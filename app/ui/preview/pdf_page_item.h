#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include "ui/preview/preview_document.h"

// One page of a PreviewDocument, drawn at the item's size in device pixels.
// It asks for a new image when its size changes and shows the last one,
// scaled, until that comes; a page that leaves the view cancels its request.
class PdfPageItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PreviewDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    // True once an image of the page at the item's current size is shown.
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)
public:
    explicit PdfPageItem(QQuickItem* parent = nullptr);
    ~PdfPageItem() override;

    PreviewDocument* document() const { return m_document; }
    void setDocument(PreviewDocument* document);
    int page() const { return m_page; }
    void setPage(int page);
    bool drawn() const { return m_drawn; }

    void paint(QPainter* painter) override;

signals:
    void documentChanged();
    void pageChanged();
    void drawnChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void scheduleRequest();
    void requestImage();
    void cancelRequest();
    void onRendered(quint64 ticket, const QImage& image);
    void setDrawn(bool drawn);

    QPointer<PreviewDocument> m_document;
    int m_page = -1;
    QImage m_image;
    quint64 m_ticket = 0;
    QSize m_requested;
    bool m_requestQueued = false;
    bool m_drawn = false;
    QMetaObject::Connection m_renderedConnection;
};
