#include "pdf_text.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfSelection>

PdfText PdfText::read(const QByteArray& pdf)
{
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    PdfText text;
    text.pageCount = doc.pageCount();
    for (int i = 0; i < doc.pageCount(); ++i) {
        text.pageSizes << doc.pagePointSize(i);
        text.pages << doc.getAllText(i).text();
    }
    return text;
}

QString PdfText::squeezed(QString text)
{
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

bool PdfText::pageContains(int page, const QString& text) const
{
    return squeezed(pages.value(page)).contains(squeezed(text));
}
