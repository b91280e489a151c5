#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

// What the page view needs of a PDF library: open one file, tell its pages'
// sizes, draw a page at a size. Used from one thread at a time.
class PdfPageSource {
public:
    virtual ~PdfPageSource() = default;

    // The pages' sizes in points; empty with `error` set when the file cannot be read.
    virtual QList<QSizeF> open(const QString& path, QString& error) = 0;
    // The page drawn at exactly `pixels`, on white; a null image when it cannot be drawn.
    virtual QImage render(int page, QSize pixels) = 0;
};

// The one the program uses: poppler, on Linux and on Windows alike.
std::unique_ptr<PdfPageSource> makePdfPageSource();
