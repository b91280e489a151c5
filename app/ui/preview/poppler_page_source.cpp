/*
 * Opens a PDF with poppler and draws its pages as images of a requested size. open has to come
 * first: it fills m_document, and without a loaded document render answers with a null image. Page
 * sizes are in points, 72 to the inch, and render works out its resolution from them.
 */
#include "pdf_page_source.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>

#include <poppler-qt6.h>

namespace {

class PopplerPageSource final : public PdfPageSource {
public:
    QList<QSizeF> open(const QString& path, QString& error) override
    {
        QList<QSizeF> sizes;
        if (!QFileInfo::exists(path)) {
            error = QCoreApplication::translate("PdfPageSource", "The report file is no longer there.");
            return sizes;
        }
        m_document = Poppler::Document::load(path);
        // A locked file and one without pages count as unreadable too, so an empty list of sizes
        // goes together with an error.
        if (!m_document || m_document->isLocked() || m_document->numPages() == 0) {
            m_document.reset();
            error = QCoreApplication::translate("PdfPageSource", "The report file cannot be read.");
            return sizes;
        }
        m_document->setRenderHint(Poppler::Document::Antialiasing);
        m_document->setRenderHint(Poppler::Document::TextAntialiasing);
        m_document->setRenderHint(Poppler::Document::TextHinting);
        sizes.reserve(m_document->numPages());
        for (int i = 0; i < m_document->numPages(); ++i) {
            const std::unique_ptr<Poppler::Page> page = m_document->page(i);
            // A page that cannot be loaded still takes its place with an invalid size, so that
            // positions in the list stay page numbers.
            sizes.append(page ? page->pageSizeF() : QSizeF());
        }
        return sizes;
    }

    QImage render(int index, QSize pixels) override
    {
        const std::unique_ptr<Poppler::Page> page = m_document ? m_document->page(index) : nullptr;
        if (!page || pixels.isEmpty())
            return {};
        // A page of 595 by 842 points wanted at 1190 by 1684 pixels gives 72 * 1190 / 595 = 144
        // dots per inch, and the same for the height.
        const QSizeF points = page->pageSizeF();
        // Resolutions for the exact pixel size; poppler rounds the page's
        // extent, so the result can be a pixel off and is cut or padded to fit.
        QImage image = page->renderToImage(72.0 * pixels.width() / points.width(), 72.0 * pixels.height() / points.height());
        if (image.isNull() || image.size() == pixels)
            return image;
        // A pixel too many is cut at the right or bottom edge; a pixel too few leaves a white
        // strip there.
        QImage fitted(pixels, image.format());
        fitted.fill(Qt::white);
        // The temporary painter ends with this statement, before the image is returned.
        QPainter(&fitted).drawImage(0, 0, image);
        return fitted;
    }

private:
    std::unique_ptr<Poppler::Document> m_document;
};

} // namespace

std::unique_ptr<PdfPageSource> makePdfPageSource()
{
    return std::make_unique<PopplerPageSource>();
}
