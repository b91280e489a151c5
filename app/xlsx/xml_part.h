#pragma once

#include "xlsx/zip_archive.h"

#include <memory>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QVarLengthArray>
#include <QString>

// One XML part of the workbook, read as a stream straight from the zip by a
// small pull parser made for spreadsheet parts (QXmlStreamReader reads them
// ten times slower). It knows elements, attributes, text, CDATA, comments,
// processing instructions, the predefined and numeric character references
// and namespace prefixes (names are compared by their local part). It
// refuses document type declarations, unknown entities, mismatched or
// unclosed tags and anything else it cannot parse; every failure, of the zip
// or of the XML, becomes a WorkbookError naming the part. Only the current
// token is held, and tokens, texts and nesting are limited far beyond what
// a spreadsheet writes (a cell holds at most 32,767 characters), so memory
// stays bounded whatever the size of the part.
class XmlPart {
public:
    static constexpr int maxDepth = 256;
    static constexpr qsizetype maxTokenBytes = 16 * 1024 * 1024;
    static constexpr qsizetype maxTextLength = 16 * 1024 * 1024; // of readText(), in characters

    XmlPart(ZipArchive& zip, const QString& entry);

    // The next token; throws on a read or parse failure. False at the end.
    bool next();
    bool isStartElement() const { return m_token == Token::Start; }
    bool isEndElement() const { return m_token == Token::End; }
    bool isCharacters() const { return m_token == Token::Text; }
    bool isStart(QByteArrayView localName) const { return m_token == Token::Start && same(m_name, localName); }
    bool isEnd(QByteArrayView localName) const { return m_token == Token::End && same(m_name, localName); }

    // Names are a few bytes: compared inline, as most differ in length or in the first byte.
    static bool same(QByteArrayView a, QByteArrayView b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }

    // Of the current start element, by local name; empty when absent.
    QString attribute(QByteArrayView localName) const;
    QByteArrayView rawAttribute(QByteArrayView localName) const; // undecoded, valid until next()
    QString text() const; // of the current text token
    QString readText();   // text of the current element and its children, up to its end tag
    void skipElement();   // up to the current element's end tag
    // Parses what is left, so the zip entry is read to its end and its
    // checksum checked; throws when the rest is damaged or not XML.
    void readToEnd();
    // Throws `message`, or the damage of the part's zip entry when it is
    // damaged: damage often shows as a broken document long before the
    // entry's end, where its checksum is, and explains it best.
    [[noreturn]] void refuse(const QString& message) const;

private:
    enum class Token { None, Start, End, Text, EndOfDocument };
    struct Attribute {
        QByteArrayView name; // local name
        QByteArrayView value;
    };

    bool fill(); // appends more data; false at the end of the part
    bool ensure(qsizetype bytes);
    void checkTokenSize(qsizetype end) const;
    qsizetype find(QByteArrayView what, qsizetype from); // refills until found; -1 at the end
    void parseTag();
    void parseMarkup(); // <! and <?
    void parseText();
    QString decode(QByteArrayView raw) const;
    [[noreturn]] void fail(const QString& why) const;

    std::unique_ptr<ZipEntryDevice> m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_consumed = 0; // bytes dropped from the front, for error positions
    bool m_atEnd = false;

    Token m_token = Token::None;
    QByteArrayView m_name; // local name of the current element
    QVarLengthArray<Attribute, 8> m_attributes;
    QByteArrayView m_text;
    QString m_cdata; // a CDATA section's text
    bool m_textIsCdata = false;
    bool m_pendingEnd = false; // after <x/>: the end token comes next
    // The open elements' qualified names, one after another: a stack that
    // costs no allocation per element.
    struct OpenElements {
        QVarLengthArray<char, 1024> names;
        QVarLengthArray<qsizetype, 32> starts;
        bool isEmpty() const { return starts.isEmpty(); }
        qsizetype size() const { return starts.size(); }
        QByteArrayView last() const
        {
            return QByteArrayView(names.constData() + starts.last(), names.size() - starts.last());
        }
        void push(QByteArrayView name)
        {
            starts.append(names.size());
            names.append(name.data(), name.size());
        }
        void pop()
        {
            names.resize(starts.last());
            starts.removeLast();
        }
    } m_open;
    bool m_seenRoot = false;
};
