#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QStringList>

// What a rendered PDF says, read back with QtPdf.
struct PdfText {
    int pageCount = 0;
    QList<QSizeF> pageSizes; // points
    QStringList pages;       // all text of each page

    static PdfText read(const QByteArray& pdf);
    // Blanks and line breaks are ignored: QtPdf's text extraction guesses them
    // from the glyph boxes and, on sparse pages, puts one between every letter.
    bool pageContains(int page, const QString& text) const;
    static QString squeezed(QString text);
    // The pages' content streams, inflated, in page order.
    static QList<QByteArray> pageContents(const QByteArray& pdf);
};

// What poppler's command-line tools read from a PDF: a second, independent reader.
namespace poppler {

struct FontInfo {
    QString name; // with its subset tag, e.g. "ABCDEF+NotoSans-Bold"
    QString type;
    bool embedded = false;
    bool subset = false;
    bool unicode = false;
};

struct Word {
    QString text;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0; // points from the page's top left
    int page = 0;                                  // from 0
};

QString text(const QByteArray& pdf); // pdftotext -layout
QList<Word> words(const QByteArray& pdf); // pdftotext -bbox, all pages
QList<FontInfo> fonts(const QByteArray& pdf);

} // namespace poppler
