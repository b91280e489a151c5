#pragma once

#include "zip_archive.h"

#include <memory>
#include <QXmlStreamReader>

// One XML part of the workbook, parsed as a stream straight from the zip.
// Document type declarations are refused (no entity tricks); every failure,
// of the zip or of the XML, becomes a WorkbookError naming the part.
class XmlPart {
public:
    XmlPart(ZipArchive& zip, const QString& entry);

    QXmlStreamReader& xml() { return m_xml; }
    // The next token; throws on a read or parse failure. False at the end.
    bool next();
    bool isStart(QStringView name) const { return m_xml.isStartElement() && localName(m_xml.qualifiedName()) == name; }
    bool isEnd(QStringView name) const { return m_xml.isEndElement() && localName(m_xml.qualifiedName()) == name; }
    static QStringView localName(QStringView qualified); // "x:row" -> "row"
    QString attribute(QStringView localName) const;
    QString readText(); // text of the current element and its children, up to its end tag
    void skipElement(); // up to the current element's end tag

private:
    bool feed(); // false when the part has no more data
    [[noreturn]] void fail();
    void check();

    std::unique_ptr<ZipEntryDevice> m_device;
    QXmlStreamReader m_xml;
};
