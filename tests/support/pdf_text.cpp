#include "pdf_text.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <zlib.h>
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

QList<QByteArray> PdfText::pageContents(const QByteArray& pdf)
{
    // Objects are "N 0 obj << … >> stream … endstream"; pages name theirs with /Contents N 0 R.
    static const QRegularExpression page(QStringLiteral(R"(/Contents (\d+) 0 R)"));
    QList<QByteArray> contents;
    const QString latin = QString::fromLatin1(pdf);
    for (auto m = page.globalMatch(latin); m.hasNext();) {
        const QByteArray header = m.next().captured(1).toLatin1() + " 0 obj";
        const qsizetype object = pdf.indexOf("\n" + header) + 1;
        const qsizetype start = pdf.indexOf("stream\n", object) + 7;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (object <= 0 || start < 7 || end < 0)
            return {};
        QByteArray data = pdf.mid(start, end - start);
        if (pdf.mid(object, start - object).contains("/FlateDecode")) {
            QByteArray out(qsizetype(data.size()) * 20 + 1024, '\0');
            uLongf size = uLongf(out.size());
            if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                           uLong(data.size())) != Z_OK)
                return {};
            out.truncate(qsizetype(size));
            data = out;
        }
        contents << data;
    }
    return contents;
}

namespace poppler {

namespace {

// Standard output of `program args… FILE tail…` on the PDF written to a temporary file.
QString run(const QString& program, const QByteArray& pdf, const QStringList& args, const QStringList& tail = {})
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("t.pdf")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(pdf);
    file.close();
    QProcess p;
    p.start(program, QStringList(args) << file.fileName() << tail);
    if (!p.waitForFinished() || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QString text(const QByteArray& pdf)
{
    return run(QStringLiteral("pdftotext"), pdf, {QStringLiteral("-layout")}, {QStringLiteral("-")});
}

QList<Word> words(const QByteArray& pdf)
{
    QList<Word> words;
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), pdf, {QStringLiteral("-bbox")}, {QStringLiteral("-")}));
    int page = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page")
            ++page;
        if (xml.name() == u"word") {
            const auto at = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
            Word word{{}, at("xMin"), at("xMax"), at("yMin"), at("yMax"), page};
            word.text = xml.readElementText();
            words << word;
        }
    }
    return words;
}

QList<FontInfo> fonts(const QByteArray& pdf)
{
    // name, type (may hold blanks), encoding, emb, sub, uni, object id, generation; two heading lines first
    static const QRegularExpression row(
        QStringLiteral(R"(^(\S+)\s+(.+?)\s+(\S+)\s+(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)"));
    QList<FontInfo> fonts;
    const QStringList lines = run(QStringLiteral("pdffonts"), pdf, {}).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2)) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            fonts << FontInfo{m.captured(1), m.captured(2), m.captured(4) == u"yes", m.captured(5) == u"yes",
                              m.captured(6) == u"yes"};
    }
    return fonts;
}

} // namespace poppler
