/*
 * Tests three layers of PDF preview on files written for the purpose. The page source opens a file
 * and draws a page directly; the renderer takes requests, hands out tickets and answers by signal;
 * the document turns a URL into a status, a page count and page sizes. Because the last two answer
 * later, their tests poll with waitUntil. Letting go of the file matters as much as the drawing,
 * so heldOpen is checked before and after.
 */
#include "pdf_files.h"
#include "ui/preview/pdf_page_renderer.h"
#include "ui/preview/pdf_page_source.h"
#include "ui/preview/preview_document.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

using PdfFiles::heldOpen;

// Keeps what the opened signal delivered, for checking after the wait.
struct Opened {
    QList<QSizeF> sizes;
    QString error;
    // Tells a signal that has arrived from one still to come, which empty sizes and an empty error
    // could not.
    bool done = false;
};

} // namespace

// The page's own ink, where the page has it: "Page 1" near the top left,
// nothing in the lower half; at sizes the page's extent rounds to and not.
TEST(PdfPageSource, DrawsThePageAtExactlyTheAskedSize)
{
    QTemporaryDir dir;
    const std::unique_ptr<PdfPageSource> source = makePdfPageSource();
    QString error;
    ASSERT_EQ(source->open(PdfFiles::writePages(dir.path(), 1), error).size(), 1) << error.toStdString();
    // The page is about 595.3 by 841.9 points. At 300 wide the height in proportion is 424, but at
    // 301 it would be about 426, so 301 by 400 asks for a slightly squashed page.
    for (const QSize pixels : {QSize(595, 842), QSize(300, 424), QSize(301, 400)}) {
        const QImage image = source->render(0, pixels);
        ASSERT_EQ(image.size(), pixels);
        // Counts pixels with a grey value below 160. QRect's bottom() and right() are the last row
        // and column inside it, hence the <= in the loops.
        const auto inkIn = [&](QRect area) {
            int dark = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    dark += qGray(image.pixel(x, y)) < 160;
            return dark;
        };
        EXPECT_GT(inkIn(QRect(0, 0, pixels.width() / 3, pixels.height() / 8)), 0) << pixels.width();
        // Ink in the lower half would mean a page drawn upside down or at the wrong scale.
        EXPECT_EQ(inkIn(QRect(0, pixels.height() / 2, pixels.width(), pixels.height() / 2)), 0) << pixels.width();
    }
    // Pages count from 0, so a file of one page has no page 1, and the answer is a null image.
    EXPECT_TRUE(source->render(1, QSize(100, 100)).isNull()); // no such page
}

TEST(PdfPageRenderer, DrawsPagesAtTheAskedSizeAndNeverACancelledOne)
{
    QTemporaryDir dir;
    const QString path = PdfFiles::writePages(dir.path(), 3);
    PdfPageRenderer renderer(path);
    Opened opened;
    QObject::connect(&renderer, &PdfPageRenderer::opened, [&](const QList<QSizeF>& sizes, const QString& error) {
        opened = {sizes, error, true};
    });
    // Kept by ticket, as the images are told apart only by the number that request() returned.
    QMap<quint64, QImage> images;
    QObject::connect(&renderer, &PdfPageRenderer::rendered,
                     [&](quint64 ticket, const QImage& image) { images.insert(ticket, image); });

    const quint64 cancelled = renderer.request(1, QSize(300, 420));
    // Cancelled right after the request, before the test waits for anything.
    renderer.cancel(cancelled);
    const quint64 first = renderer.request(0, QSize(200, 283));
    const quint64 missing = renderer.request(7, QSize(200, 283)); // no such page
    const quint64 last = renderer.request(2, QSize(100, 141));
    // Waits only for the two tickets that must be answered. Including the cancelled or the missing
    // one would make the wait fail.
    ASSERT_TRUE(waitUntil([&] { return images.contains(first) && images.contains(last); }));
    ASSERT_TRUE(opened.done);
    EXPECT_TRUE(opened.error.isEmpty());
    ASSERT_EQ(opened.sizes.size(), 3);
    EXPECT_NEAR(opened.sizes[0].width(), 595.3, 0.5);
    EXPECT_EQ(images[first].size(), QSize(200, 283));
    EXPECT_EQ(images[last].size(), QSize(100, 141));
    EXPECT_FALSE(images.contains(cancelled));
    EXPECT_FALSE(images.contains(missing));
}

TEST(PdfPageRenderer, GoingAwayWhileDrawingLetsGoOfTheFile)
{
    QTemporaryDir dir;
    const QString path = PdfFiles::writePages(dir.path(), 40);
    {
        PdfPageRenderer renderer(path);
        bool opened = false;
        QObject::connect(&renderer, &PdfPageRenderer::opened, [&] { opened = true; });
        ASSERT_TRUE(waitUntil([&] { return opened; }));
        // Without this the check at the end would prove nothing, as a file that was never held
        // also counts as let go.
        ASSERT_TRUE(heldOpen(path));
        // Many large pages, so that work is still waiting when the block ends.
        for (int page = 0; page < 40; ++page)
            renderer.request(page, QSize(1200, 1700));
    } // pages still queued and one being drawn
    // Checked at once and without polling: the file must be free by the time the destructor
    // returns.
    EXPECT_FALSE(heldOpen(path));
}

TEST(PreviewDocument, ReadsThePagesAndLetsGoWhenTheSourceIsCleared)
{
    QTemporaryDir dir;
    const QString path = PdfFiles::writePages(dir.path(), 2);
    PreviewDocument document;
    document.setSource(QUrl::fromLocalFile(path));
    // Loading shows as soon as the source is set, before any waiting.
    EXPECT_EQ(document.status(), PreviewDocument::Status::Loading);
    ASSERT_TRUE(waitUntil([&] { return document.status() == PreviewDocument::Status::Ready; }));
    EXPECT_EQ(document.pageCount(), 2);
    EXPECT_NEAR(document.pagePointSize(1).height(), 841.9, 0.5);
    EXPECT_TRUE(heldOpen(path));

    document.setSource({});
    EXPECT_EQ(document.status(), PreviewDocument::Status::Empty);
    EXPECT_EQ(document.pageCount(), 0);
    // Polled, because here the file may be let go a little after the status has turned to Empty.
    EXPECT_TRUE(waitUntil([&] { return !heldOpen(path); }));
}

TEST(PreviewDocument, AFileThatIsNotAPdfOrIsGoneFailsWithWords)
{
    QTemporaryDir dir;
    const QString garbage = QDir(dir.path()).filePath(QStringLiteral("garbage.pdf"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a pdf at all");
    // Closing writes out the buffered bytes before the document reads the file.
    file.close();
    // The second path is never created, so it stands for a file that is gone.
    for (const QString& path : {garbage, QDir(dir.path()).filePath(QStringLiteral("gone.pdf"))}) {
        // A new document for each path, so the first failure cannot pass for the second.
        PreviewDocument document;
        document.setSource(QUrl::fromLocalFile(path));
        ASSERT_TRUE(waitUntil([&] { return document.status() == PreviewDocument::Status::Failed; })) << path.toStdString();
        EXPECT_FALSE(document.error().isEmpty());
        EXPECT_EQ(document.pageCount(), 0);
    }
}
