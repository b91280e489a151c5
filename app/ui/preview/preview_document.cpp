/*
 * Holds the renderer of one local PDF and reports how far it has come. setSource drops the old
 * renderer and page sizes, then ends in Empty or Failed, or starts a new renderer and stays in
 * Loading until `opened` brings the sizes or an error. Listeners get rendererChanged when the old
 * renderer goes and again once the new one has its pages.
 */
#include "ui/preview/preview_document.h"

#include <QScopedValueRollback>

PreviewDocument::PreviewDocument(QObject* parent) : QObject(parent) {}

PreviewDocument::~PreviewDocument() = default;

void PreviewDocument::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    // The renderer and sizes go before the signals, so listeners do not meet those of the previous
    // file.
    retireRenderer();
    m_pageSizes.clear();
    m_widest = 0;
    emit rendererChanged();
    emit sourceChanged();
    if (source.isEmpty()) {
        setStatus(Status::Empty);
        return;
    }
    if (!source.isLocalFile()) {
        setStatus(Status::Failed, tr("The report file cannot be read."));
        return;
    }
    m_renderer = std::make_unique<PdfPageRenderer>(source.toLocalFile());
    // The worker queues `opened` to this thread's event loop, so it cannot arrive before this
    // connection is made.
    connect(m_renderer.get(), &PdfPageRenderer::opened, this,
            [this](const QList<QSizeF>& sizes, const QString& error) {
                // A listener may call setSource from the signals below; the flag then keeps
                // retireRenderer from deleting the renderer in the middle of its own signal.
                const QScopedValueRollback inSignal(m_inRendererSignal, true);
                if (!error.isEmpty()) {
                    setStatus(Status::Failed, error); // nothing was opened: the renderer holds nothing
                    return;
                }
                m_pageSizes = sizes;
                for (const QSizeF& size : sizes)
                    m_widest = std::max(m_widest, size.width());
                setStatus(Status::Ready);
                emit rendererChanged();
            });
    setStatus(Status::Loading);
}

QSizeF PreviewDocument::pagePointSize(int page) const
{
    // Before the file is open, or for a page out of range, a fixed portrait size is given instead.
    if (page < 0 || page >= m_pageSizes.size())
        return {595.28, 841.89};
    return m_pageSizes.at(page);
}

void PreviewDocument::retireRenderer()
{
    // Its destructor stops the drawing and closes the file; deferred only
    // when this runs inside one of the renderer's own signals.
    if (!m_renderer)
        return;
    // Disconnected first, as a renderer whose deletion is deferred could otherwise still report to
    // this document.
    m_renderer->disconnect(this);
    if (m_inRendererSignal)
        m_renderer.release()->deleteLater();
    else
        m_renderer.reset();
}

void PreviewDocument::setStatus(Status status, const QString& error)
{
    // The same status with a different error text still counts as a change.
    if (status == m_status && error == m_error)
        return;
    m_status = status;
    m_error = error;
    emit statusChanged();
}
