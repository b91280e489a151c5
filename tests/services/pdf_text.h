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
};
