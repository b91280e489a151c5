/*
 * Splits an XML part into tokens, one for each call of next(), while holding only a window of it
 * in memory. next() looks at the first unread byte and hands over to parseText(), parseMarkup() or
 * parseTag(), which move m_pos past the token and set m_token. They get their bytes through
 * ensure(), find() and fill(), which share one buffer. Names, raw texts and attribute values are
 * views into that buffer, so they must be used or copied before next() is called again. fail()
 * adds the part and position to an error and passes it to refuse().
 */
#include "xlsx/xml_part.h"

#include "xlsx/workbook_error.h"

#include <array>
#include <cstring>
#include <QCoreApplication>

namespace {

constexpr qsizetype chunkSize = 256 * 1024;

// For "x:row" this is "row"; the result points into the same bytes as the argument.
QByteArrayView localPart(QByteArrayView qualified)
{
    for (qsizetype i = 0; i < qualified.size(); ++i) // names are short: no call for a search
        if (qualified[i] == ':')
            return qualified.sliced(i + 1);
    return qualified;
}

// Short texts are searched inline, without a call.
bool containsChar(QByteArrayView text, char c)
{
    if (text.size() > 32)
        return text.contains(c);
    for (char x : text)
        if (x == c)
            return true;
    return false;
}

// The bytes that end a run inside a tag, outside its quotes.
constexpr std::array<bool, 256> tagSyntax = [] {
    // Spaces, '=' and '/' are left out because they have no say in where a tag ends.
    std::array<bool, 256> t{};
    t[uchar('"')] = t[uchar('\'')] = t[uchar('<')] = t[uchar('>')] = true;
    return t;
}();

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

XmlPart::XmlPart(ZipArchive& zip, const QString& entry) : m_device(zip.open(entry))
{
    // Left in place, the mark would be refused as text outside the document element. A part
    // shorter than three bytes keeps m_pos at 0 and is judged by next().
    if (ensure(3) && QByteArrayView(m_buffer).first(3) == "\xEF\xBB\xBF")
        m_pos = 3; // a UTF-8 byte order mark
}

void XmlPart::refuse(const QString& message) const
{
    // The rest of the entry is drained before the check, so that damage further on can still take
    // the place of `message`.
    m_device->drain();
    m_device->throwIfFailed();
    throw WorkbookError(message);
}

void XmlPart::fail(const QString& why) const
{
    // The position is that of the token's start, except for faults in a tag's name or attributes:
    // parseTag() has moved m_pos past the '>' by then.
    refuse(QCoreApplication::translate(
        "XmlPart", "The file is not a valid .xlsx workbook: %1 cannot be read as XML (at byte %2: %3).")
               .arg(m_device->entry())
               .arg(m_consumed + m_pos)
               .arg(why));
}

bool XmlPart::fill()
{
    if (m_atEnd)
        return false;
    // Waiting until half the buffer is read keeps the bytes from being shifted at each refill. The
    // shift changes m_pos and the resize below may move the data, so callers carry offsets from
    // m_pos across a call, not pointers or buffer indexes.
    if (m_pos > 0 && m_pos >= m_buffer.size() / 2) { // drop what was read; tokens never span a refill
        m_buffer.remove(0, m_pos);
        m_consumed += m_pos;
        m_pos = 0;
    }
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + chunkSize);
    const qint64 n = m_device->read(m_buffer.data() + old, chunkSize);
    // Cuts the buffer back to what was really read, taking a failed read as zero bytes.
    m_buffer.resize(old + qMax<qint64>(n, 0));
    if (n < 0)
        m_device->throwIfFailed();
    if (n <= 0)
        m_atEnd = true;
    return n > 0;
}

bool XmlPart::ensure(qsizetype bytes)
{
    // Counts from m_pos. On false, the few bytes that remain are still in the buffer and unread.
    while (m_buffer.size() - m_pos < bytes)
        if (!fill())
            return false;
    return true;
}

void XmlPart::checkTokenSize(qsizetype end) const
{
    // Runs before each refill while a token's end is still being sought, so a token that never
    // ends cannot go on filling memory.
    if (end - m_pos > maxTokenBytes)
        fail(QStringLiteral("a tag or text longer than %1 MB").arg(maxTokenBytes / (1024 * 1024)));
}

qsizetype XmlPart::find(QByteArrayView what, qsizetype from)
{
    // `from` counts from the current position; the result is an index into the buffer.
    for (;;) {
        // Worked out anew in each round, since fill() may have changed m_pos.
        const qsizetype start = m_pos + from;
        if (what.size() == 1) { // the next '<' of a text: memchr itself, without the search's set-up
            const char* data = m_buffer.constData();
            const auto* at = start < m_buffer.size()
                                 ? static_cast<const char*>(std::memchr(data + start, what[0], size_t(m_buffer.size() - start)))
                                 : nullptr;
            if (at)
                return at - data;
        } else if (const qsizetype at = QByteArrayView(m_buffer).indexOf(what, start); at >= 0) {
            return at;
        }
        checkTokenSize(m_buffer.size());
        // Searches the last bytes again in case the mark is split between two reads: with 10
        // unread bytes and "-->", the search resumes at 8, so a "--" at the end is seen together
        // with the '>' that follows it.
        from = qMax<qsizetype>(from, m_buffer.size() - m_pos - what.size() + 1);
        if (!fill())
            return -1;
    }
}

bool XmlPart::next()
{
    if (!m_attributes.isEmpty())
        m_attributes.clear();
    m_textIsCdata = false;
    // The second half of <x/>: m_name still holds the name from the start token, as nothing has
    // been read since.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_token = Token::End;
        m_open.pop();
        return true;
    }
    for (;;) {
        // Running out of bytes is a proper end only when a root was seen and each element is
        // closed. Further calls then return false again.
        if (!ensure(1)) {
            if (!m_open.isEmpty())
                fail(QStringLiteral("the document ends before </%1>").arg(QString::fromUtf8(m_open.last().toByteArray())));
            if (!m_seenRoot)
                fail(QStringLiteral("the document is empty"));
            m_token = Token::EndOfDocument;
            return false;
        }
        if (m_buffer[m_pos] != '<') {
            parseText();
            // The raw bytes are tested, so even a reference to a space, such as &#32;, is refused
            // here.
            if (m_open.isEmpty()) { // only white space may stand outside the root
                for (char c : m_text)
                    if (!isSpace(c))
                        fail(QStringLiteral("text outside the document element"));
                continue;
            }
            return true;
        }
        if (!ensure(2))
            fail(QStringLiteral("the document ends inside a tag"));
        const char c = m_buffer[m_pos + 1];
        if (c == '!' || c == '?') {
            parseMarkup();
            if (m_token == Token::Text)
                return true;
            // Comments and processing instructions yield no token; the loop goes on to what
            // follows them.
            continue;
        }
        parseTag();
        return true;
    }
}

void XmlPart::parseText()
{
    // Text that runs to the end of the part is still delivered; the next call of next() then
    // reports the unclosed element. m_pos is read only after find(), which may have shifted it.
    qsizetype end = find("<", 0);
    if (end < 0)
        end = m_buffer.size();
    m_text = QByteArrayView(m_buffer).sliced(m_pos, end - m_pos);
    m_pos = end;
    m_token = Token::Text;
    if (containsChar(m_text, '&'))
        decode(m_text); // refuses unknown entities now, not when the text is read
}

void XmlPart::parseMarkup()
{
    if (ensure(4) && QByteArrayView(m_buffer).sliced(m_pos, 4) == "<!--") {
        // The search starts behind the four opening bytes, so the dashes of "<!-->" do not close
        // the comment they open.
        const qsizetype end = find("-->", 4);
        if (end < 0)
            fail(QStringLiteral("an unclosed comment"));
        m_pos = end + 3;
        m_token = Token::None;
        return;
    }
    if (ensure(9) && QByteArrayView(m_buffer).sliced(m_pos, 9) == "<![CDATA[") {
        const qsizetype end = find("]]>", 9);
        if (end < 0)
            fail(QStringLiteral("an unclosed CDATA section"));
        if (m_open.isEmpty())
            fail(QStringLiteral("CDATA outside the document element"));
        // Kept apart from m_text because an '&' in here is a plain character: text() returns this
        // string without passing it to decode().
        m_cdata = QString::fromUtf8(QByteArrayView(m_buffer).sliced(m_pos + 9, end - m_pos - 9));
        m_textIsCdata = true;
        m_text = {};
        m_pos = end + 3;
        m_token = Token::Text;
        return;
    }
    if (m_buffer[m_pos + 1] == '?') {
        const qsizetype end = find("?>", 2);
        if (end < 0)
            fail(QStringLiteral("an unclosed processing instruction"));
        m_pos = end + 2;
        m_token = Token::None;
        return;
    }
    if (ensure(9) && QByteArrayView(m_buffer).sliced(m_pos, 9) == "<!DOCTYPE")
        throw WorkbookError(QCoreApplication::translate(
            "XmlPart", "The file is not a valid .xlsx workbook: %1 holds a document type declaration.")
                                .arg(m_device->entry()));
    fail(QStringLiteral("markup that is not XML"));
}

void XmlPart::parseTag()
{
    // The whole tag, up to its '>' outside quotes, is in the buffer before it is parsed.
    qsizetype end = -1;
    // This offset and the open quote outlive a refill, so a long tag is scanned once and not from
    // its start after each read.
    qsizetype scanned = 1; // from the current position
    char quote = 0;
    while (end < 0) {
        const char* data = m_buffer.constData();
        const qsizetype size = m_buffer.size();
        qsizetype i = m_pos + scanned;
        // Runs of ordinary bytes are skipped by a table, without a branch on each byte's kind.
        while (i < size) {
            // Only the quote that opened the value closes it, so "it's" is one value and a '>'
            // inside it does not end the tag.
            if (quote) {
                while (i < size && data[i] != quote && data[i] != '<')
                    ++i;
                if (i == size)
                    break;
                if (data[i] == '<')
                    fail(QStringLiteral("'<' inside an attribute value"));
                quote = 0;
                ++i;
                continue;
            }
            while (i < size && !tagSyntax[uchar(data[i])])
                ++i;
            if (i == size)
                break;
            const char ch = data[i];
            if (ch == '>') {
                end = i;
                break;
            }
            if (ch == '<')
                fail(QStringLiteral("'<' inside a tag"));
            quote = ch;
            ++i;
        }
        if (end >= 0)
            break;
        // Stored relative to m_pos, because fill() may drop bytes; data and size are fetched again
        // at the top of the loop.
        scanned = i - m_pos;
        checkTokenSize(size);
        if (!fill())
            fail(QStringLiteral("the document ends inside a tag"));
    }

    // The tag without its angle brackets: <c r="A1"> gives c r="A1". Nothing below refills the
    // buffer, so the views taken from it stay valid until next().
    const QByteArrayView tag = QByteArrayView(m_buffer).sliced(m_pos + 1, end - m_pos - 1);
    m_pos = end + 1;
    if (tag.startsWith('/')) {
        const QByteArrayView name = tag.sliced(1).trimmed();
        // Qualified names are compared, so </x:c> does not close <c>, although both have the local
        // name c.
        if (m_open.isEmpty() || !same(m_open.last(), name))
            fail(QStringLiteral("</%1> does not close the open element").arg(QString::fromUtf8(name)));
        m_open.pop();
        m_name = localPart(name);
        m_token = Token::End;
        return;
    }
    QByteArrayView body = tag;
    const bool selfClosing = body.endsWith('/');
    if (selfClosing)
        body.chop(1);
    qsizetype i = 0;
    while (i < body.size() && !isSpace(body[i]))
        ++i;
    const QByteArrayView name = body.first(i);
    if (name.isEmpty())
        fail(QStringLiteral("a tag without a name"));
    if (m_open.isEmpty() && m_seenRoot)
        fail(QStringLiteral("a second document element"));
    m_seenRoot = true;
    // Attributes: name = "value" | 'value'
    while (i < body.size()) {
        while (i < body.size() && isSpace(body[i]))
            ++i;
        if (i >= body.size())
            break;
        const qsizetype nameStart = i;
        while (i < body.size() && body[i] != '=' && !isSpace(body[i]))
            ++i;
        const QByteArrayView attrName = body.sliced(nameStart, i - nameStart);
        while (i < body.size() && isSpace(body[i]))
            ++i;
        if (attrName.isEmpty() || i >= body.size() || body[i] != '=')
            fail(QStringLiteral("an attribute without a value"));
        ++i;
        while (i < body.size() && isSpace(body[i]))
            ++i;
        if (i >= body.size() || (body[i] != '"' && body[i] != '\''))
            fail(QStringLiteral("an attribute value without quotes"));
        const char quote = body[i++];
        const qsizetype valueStart = i;
        while (i < body.size() && body[i] != quote)
            ++i;
        if (i >= body.size())
            fail(QStringLiteral("an unclosed attribute value"));
        const QByteArrayView value = body.sliced(valueStart, i - valueStart);
        ++i;
        // The result is dropped: the call is there to refuse a bad reference even if nobody asks
        // for this attribute. The value is stored raw and decoded on demand.
        if (containsChar(value, '&'))
            decode(value);
        m_attributes.append({localPart(attrName), value});
    }
    // Tested before the push, so 256 elements may be open at once and the 257th is refused; a
    // self-closing one counts as well.
    if (m_open.size() >= maxDepth)
        fail(QStringLiteral("elements nested deeper than %1 levels").arg(maxDepth));
    // push() copies the name, since its bytes may have left the buffer by the time the end tag is
    // compared.
    m_open.push(name);
    m_name = localPart(name);
    m_token = Token::Start;
    m_pendingEnd = selfClosing;
}

QString XmlPart::decode(QByteArrayView raw) const
{
    if (!raw.contains('&'))
        return QString::fromUtf8(raw);
    QByteArray out;
    out.reserve(raw.size());
    // Goes through the input once and never looks at its own output, so &amp;lt; becomes the text
    // &lt; and not '<'.
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const qsizetype semi = raw.indexOf(';', i);
        // Leaves room for 11 bytes between '&' and ';', enough for the longest plain form,
        // #x10FFFF, with 8.
        if (semi < 0 || semi - i > 12)
            fail(QStringLiteral("a '&' that starts no entity"));
        const QByteArrayView ref = raw.sliced(i + 1, semi - i - 1);
        if (ref == "lt") out += '<';
        else if (ref == "gt") out += '>';
        else if (ref == "amp") out += '&';
        else if (ref == "quot") out += '"';
        else if (ref == "apos") out += '\'';
        else if (ref.startsWith('#')) {
            bool ok = false;
            const uint code = ref.startsWith("#x") ? ref.sliced(2).toUInt(&ok, 16) : ref.sliced(1).toUInt(&ok, 10);
            // Zero, surrogate halves and values past the end of Unicode stand for no character
            // that XML allows; &#x41; passes and adds an A.
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                fail(QStringLiteral("an invalid character reference"));
            const char32_t c = char32_t(code);
            out += QString::fromUcs4(&c, 1).toUtf8();
        } else {
            fail(QStringLiteral("the undefined entity &%1;").arg(QString::fromUtf8(ref)));
        }
        i = semi;
    }
    return QString::fromUtf8(out);
}

QString XmlPart::text() const { return m_textIsCdata ? m_cdata : decode(m_text); }

QString XmlPart::attribute(QByteArrayView localName) const
{
    // The first match wins. As prefixes are gone, id and r:id in one tag answer to the same name,
    // and the one written first is returned.
    for (const Attribute& a : m_attributes)
        if (same(a.name, localName))
            return decode(a.value);
    return {};
}

QByteArrayView XmlPart::rawAttribute(QByteArrayView localName) const
{
    for (const Attribute& a : m_attributes)
        if (same(a.name, localName))
            return a.value;
    return {};
}

QString XmlPart::readText()
{
    // Expects the element's start token to be current, which is the one level counted here. For
    // <si><t>a</t><t>b</t></si> the depth goes 2, 1, 2, 1, 0 and the text is "ab"; <t/> gives an
    // empty text through its pending end token.
    QString text;
    int depth = 1;
    while (depth > 0 && next()) {
        if (isCharacters()) {
            text += this->text();
            // checkTokenSize() bounds a single token only; this bounds the sum of many.
            if (text.size() > maxTextLength)
                fail(QStringLiteral("a text longer than %1 million characters").arg(maxTextLength / (1024 * 1024)));
        }
        else if (isStartElement())
            ++depth;
        else if (isEndElement())
            --depth;
    }
    return text;
}

void XmlPart::readToEnd()
{
    while (next()) {
    }
}

void XmlPart::skipElement()
{
    // Counts levels as readText() does, from the current start token. What is skipped is still
    // parsed, so broken XML inside it throws.
    int depth = 1;
    while (depth > 0 && next()) {
        if (isStartElement())
            ++depth;
        else if (isEndElement())
            --depth;
    }
}
