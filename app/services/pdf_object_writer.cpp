#include "pdf_object_writer.h"

#include <QIODevice>
#include <QString>
#include <cmath>
#include <stdexcept>
#include <zlib.h>

namespace report::pdf {

ObjectWriter::ObjectWriter(QIODevice& out) : m_out(out)
{
    write(QByteArrayLiteral("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"));
}

int ObjectWriter::reserve()
{
    m_offsets.push_back(-1);
    return int(m_offsets.size());
}

void ObjectWriter::write(const QByteArray& bytes)
{
    if (m_out.write(bytes) != bytes.size())
        throw std::runtime_error("Could not write the PDF: " + m_out.errorString().toStdString());
    m_offset += bytes.size();
}

void ObjectWriter::writeObject(int number, const QByteArray& body)
{
    m_offsets[size_t(number - 1)] = m_offset;
    QByteArray bytes;
    bytes.reserve(body.size() + 32);
    bytes += QByteArray::number(number);
    bytes += " 0 obj\n";
    bytes += body;
    bytes += "\nendobj\n";
    write(bytes);
}

void ObjectWriter::writeStream(int number, const QByteArray& dictionary, const QByteArray& data, bool compress)
{
    const QByteArray payload = compress ? deflate(data, Z_BEST_SPEED) : data;
    m_offsets[size_t(number - 1)] = m_offset;
    QByteArray head = QByteArray::number(number) + " 0 obj\n<<" + dictionary + " /Length " +
                      QByteArray::number(payload.size()) + (compress ? " /Filter /FlateDecode" : "") +
                      ">>\nstream\n";
    write(head);
    write(payload);
    write(QByteArrayLiteral("\nendstream\nendobj\n"));
}

void ObjectWriter::finish(int catalog, int info)
{
    const qint64 xref = m_offset;
    QByteArray table = "xref\n0 " + QByteArray::number(qsizetype(m_offsets.size() + 1)) + "\n0000000000 65535 f \n";
    char line[24];
    for (qint64 offset : m_offsets) {
        if (offset < 0)
            throw std::logic_error("A PDF object was reserved but never written.");
        std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(offset));
        table += line;
    }
    table += "trailer\n<< /Size " + QByteArray::number(qsizetype(m_offsets.size() + 1)) + " /Root " +
             QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" +
             QByteArray::number(xref) + "\n%%EOF\n";
    write(table);
}

QByteArray deflate(const QByteArray& data, int level)
{
    z_stream z{};
    if (deflateInit(&z, level) != Z_OK)
        throw std::runtime_error("Could not start compressing the PDF.");
    QByteArray out;
    out.resize(qsizetype(deflateBound(&z, uLong(data.size()))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = ::deflate(&z, Z_FINISH);
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw std::runtime_error("Could not compress the PDF.");
    out.resize(qsizetype(z.total_out));
    return out;
}

QByteArray utf16Hex(const QString& text)
{
    QByteArray out = "<FEFF";
    for (QChar c : text)
        appendHex16(out, c.unicode());
    out += '>';
    return out;
}

} // namespace report::pdf
