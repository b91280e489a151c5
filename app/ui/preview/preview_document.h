#pragma once

#include "ui/preview/pdf_page_renderer.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The PDF shown by the preview. It holds the file only while `source` names
// it: an empty source (or the end of the object) closes it at once, with no
// page still reading it behind the view's back.
class PreviewDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString error READ error NOTIFY statusChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY statusChanged)
    Q_PROPERTY(qreal widestPage READ widestPage NOTIFY statusChanged)
public:
    enum class Status { Empty, Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit PreviewDocument(QObject* parent = nullptr);
    ~PreviewDocument() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    Status status() const { return m_status; }
    QString error() const { return m_error; }
    int pageCount() const { return int(m_pageSizes.size()); }
    qreal widestPage() const { return m_widest; }
    // In points; an A4 size for a page that does not exist.
    Q_INVOKABLE QSizeF pagePointSize(int page) const;

    // The pages' renderer while a file is open, for the page items.
    PdfPageRenderer* renderer() const { return m_renderer.get(); }

signals:
    void sourceChanged();
    void statusChanged();
    // The renderer was replaced or closed: tickets taken from the old one are void.
    void rendererChanged();

private:
    void setStatus(Status status, const QString& error = {});
    void retireRenderer();

    QUrl m_source;
    Status m_status = Status::Empty;
    QString m_error;
    QList<QSizeF> m_pageSizes;
    qreal m_widest = 0;
    bool m_inRendererSignal = false;
    std::unique_ptr<PdfPageRenderer> m_renderer;
};
