#include "xml_part.h"

#include "workbook_error.h"

XmlPart::XmlPart(ZipArchive& zip, const QString& entry) : m_device(zip.open(entry))
{
    // Names are compared by their local part (see localName), which works
    // for prefixed documents too and spares the parser its namespace work.
    m_xml.setNamespaceProcessing(false);
}

QStringView XmlPart::localName(QStringView qualified)
{
    const qsizetype colon = qualified.indexOf(u':');
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

bool XmlPart::feed()
{
    QByteArray chunk(256 * 1024, Qt::Uninitialized);
    const qint64 n = m_device->read(chunk.data(), chunk.size());
    if (n <= 0)
        return false;
    chunk.truncate(n);
    m_xml.addData(chunk);
    return true;
}

void XmlPart::fail()
{
    m_device->throwIfFailed(); // a zip failure explains a broken document best
    throw WorkbookError(QStringLiteral("The file is not a valid .xlsx workbook: %1 cannot be read as XML (line %2, column "
                                       "%3: %4).")
                            .arg(m_device->entry())
                            .arg(m_xml.lineNumber())
                            .arg(m_xml.columnNumber())
                            .arg(m_xml.errorString()));
}

void XmlPart::check()
{
    if (m_xml.hasError() || m_device->failed())
        fail();
    if (m_xml.tokenType() == QXmlStreamReader::DTD)
        throw WorkbookError(QStringLiteral("The file is not a valid .xlsx workbook: %1 holds a document type declaration.")
                                .arg(m_device->entry()));
}

bool XmlPart::next()
{
    for (;;) {
        m_xml.readNext();
        // The parser stops where the data fed so far ends; give it more and go on.
        if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && feed())
            continue;
        check();
        return m_xml.tokenType() != QXmlStreamReader::EndDocument;
    }
}

QString XmlPart::attribute(QStringView localName) const
{
    for (const QXmlStreamAttribute& a : m_xml.attributes())
        if (XmlPart::localName(a.qualifiedName()) == localName)
            return a.value().toString();
    return {};
}

QString XmlPart::readText()
{
    QString text;
    int depth = 1;
    while (depth > 0 && next()) {
        if (m_xml.isCharacters())
            text.isEmpty() ? void(text = m_xml.text().toString()) : void(text += m_xml.text());
        else if (m_xml.isStartElement())
            ++depth;
        else if (m_xml.isEndElement())
            --depth;
    }
    return text;
}

void XmlPart::skipElement()
{
    int depth = 1;
    while (depth > 0 && next()) {
        if (m_xml.isStartElement())
            ++depth;
        else if (m_xml.isEndElement())
            --depth;
    }
}
