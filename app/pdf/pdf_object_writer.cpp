/*
 * Builds a PDF front to back in one pass, tracking positions by counting the bytes written rather
 * than asking the device. A number comes from reserve(), its object is then written under that
 * number, and finish() comes last, when each reserved number must have an offset. Stream data to
 * be compressed goes through one Deflater, whose output buffer is reused, so its result is written
 * out before the next stream is compressed.
 */
#include "pdf/pdf_object_writer.h"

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
    // The size after the push is the number, so numbering starts at 1: the first call fills index
    // 0 and returns 1.
    m_offsets.push_back(-1);
    return int(m_offsets.size());
}

void ObjectWriter::write(std::string_view bytes)
{
    // A partial write counts as failure too; otherwise m_offset would drift from the file and
    // later offsets would be wrong.
    if (m_out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("Could not write the PDF: " + m_out.errorString().toStdString());
    m_offset += qint64(bytes.size());
}

void ObjectWriter::writeObject(int number, const QByteArray& body)
{
    // Taken before any byte goes out, since the cross-reference entry must point at the "N 0 obj"
    // line.
    m_offsets[size_t(number - 1)] = m_offset;
    QByteArray bytes;
    bytes.reserve(body.size() + 32);
    bytes += QByteArray::number(number);
    bytes += " 0 obj\n";
    bytes += body;
    bytes += "\nendobj\n";
    write(bytes);
}

void ObjectWriter::writeStream(int number, const QByteArray& dictionary, std::string_view data, bool compress)
{
    writeStreamObject(number, dictionary, compress ? m_deflater.deflate(data) : data, compress);
}

void ObjectWriter::writeStreamObject(int number, const QByteArray& dictionary, std::string_view payload, bool compress)
{
    m_offsets[size_t(number - 1)] = m_offset;
    // /Length counts the payload as stored, after compression, and leaves out the newline before
    // endstream.
    QByteArray head = QByteArray::number(number) + " 0 obj\n<<" + dictionary + " /Length " +
                      QByteArray::number(qsizetype(payload.size())) + (compress ? " /Filter /FlateDecode" : "") +
                      ">>\nstream\n";
    write(head);
    write(payload);
    write(QByteArrayLiteral("\nendstream\nendobj\n"));
}

void ObjectWriter::finish(int catalog, int info)
{
    const qint64 xref = m_offset;
    // One more than the objects, because entry 0 heads the free list: three objects give "0 4".
    QByteArray table = "xref\n0 " + QByteArray::number(qsizetype(m_offsets.size() + 1)) + "\n0000000000 65535 f \n";
    char line[24];
    for (qint64 offset : m_offsets) {
        if (offset < 0)
            throw std::logic_error("A PDF object was reserved but never written.");
        // Readers find entries by position, so each must be exactly 20 bytes: 10 digits, space, 5
        // digits, space, n, space, newline.
        std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(offset));
        table += line;
    }
    table += "trailer\n<< /Size " + QByteArray::number(qsizetype(m_offsets.size() + 1)) + " /Root " +
             QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" +
             QByteArray::number(xref) + "\n%%EOF\n";
    write(table);
}

struct Deflater::Stream {
    z_stream z{};
};

Deflater::Deflater() : m_stream(std::make_unique<Stream>())
{
    if (deflateInit(&m_stream->z, Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("Could not start compressing the PDF.");
}

Deflater::~Deflater() { deflateEnd(&m_stream->z); }

std::string_view Deflater::deflate(std::string_view data)
{
    z_stream& z = m_stream->z;
    // Starts a new stream but keeps zlib's allocated state and level.
    if (deflateReset(&z) != Z_OK)
        throw std::runtime_error("Could not compress the PDF.");
    // Room for the worst case lets a single Z_FINISH call reach the end; a full buffer would
    // return Z_OK, which counts as failure below.
    const size_t bound = deflateBound(&z, uLong(data.size()));
    if (m_out.size() < bound)
        m_out.resize(bound);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(m_out.data());
    z.avail_out = uInt(m_out.size());
    if (::deflate(&z, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("Could not compress the PDF.");
    // The buffer may be longer after an earlier, larger stream, so the length comes from
    // total_out.
    return {m_out.data(), size_t(z.total_out)};
}

QByteArray utf16Hex(const QString& text)
{
    // FEFF marks the string as big-endian UTF-16: "A" becomes <FEFF0041>, and a character beyond
    // the basic plane becomes two surrogates.
    QByteArray out = "<FEFF";
    for (QChar c : text)
        appendHex16(out, c.unicode());
    out += '>';
    return out;
}

} // namespace report::pdf
