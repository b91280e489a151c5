/*
 * Keeps a report's vouchers as binary records in a temporary file, so that they can be read back
 * in order without holding them all in memory. append() encodes into a buffer that flush() moves
 * to the file in large pieces, and read() writes out the remainder, opens its own handle and
 * decodes from a given offset. Ids are not written in the records but as indexes into a list that
 * stays in memory, so the file means nothing without this object. The field order in append() and
 * read() has to agree exactly.
 */
#include "reports/voucher_spool.h"

#include <cstring>
#include <QTemporaryFile>
#include <stdexcept>

namespace report {

namespace {

// The buffer goes to the file once it holds 1,048,576 bytes or more.
constexpr size_t flushAt = 1 << 20;
constexpr qint64 readChunk = 1 << 20;

// Bits of the first byte of a record, telling which optional fields follow. A value of 5 means a
// member id and a reference but no description.
enum Present : quint8 { MemberId = 1, Description = 2, Reference = 4 };

// Copies the value's bytes as they lie in memory, so T must be a plain type and take() must be
// called with one of the same size and layout. The same process reads them back, so byte order
// needs no care.
template <typename T>
void put(std::string& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Length in UTF-16 units, then the units as they are in memory.
void putText(std::string& out, const QString& text)
{
    // "1101" takes 4 bytes for the length and 8 for its units. The length comes first because the
    // text has no end mark.
    put(out, quint32(text.size()));
    out.append(reinterpret_cast<const char*>(text.constData()), size_t(text.size()) * sizeof(QChar));
}

// Reads records back from the file in large chunks.
class Reader {
public:
    Reader(QFile& file, qint64 offset) : m_file(file)
    {
        if (!m_file.seek(offset))
            throw std::runtime_error("Could not read the report's rows back: " + m_file.errorString().toStdString());
    }

    template <typename T>
    T take()
    {
        T value;
        // Copied rather than cast, since a field can start at any offset: the one-byte flags at
        // the head of a record put what follows out of alignment.
        std::memcpy(&value, need(sizeof value), sizeof value);
        return value;
    }

    QString takeText()
    {
        const quint32 units = take<quint32>();
        const size_t bytes = size_t(units) * sizeof(QChar);
        QString text(qsizetype(units), Qt::Uninitialized);
        std::memcpy(text.data(), need(bytes), bytes);
        return text;
    }

private:
    // `bytes` contiguous bytes from the current position.
    const char* need(size_t bytes)
    {
        // Bytes already used are dropped before more are read, which keeps memory near one chunk.
        // With 10 bytes left and 40 wanted, the 10 move to the front and the next chunk is joined
        // to them. The returned pointer holds only until the next call.
        if (m_end - m_pos < qsizetype(bytes)) {
            m_data.remove(0, m_pos);
            m_end -= m_pos;
            m_pos = 0;
            while (m_end < qsizetype(bytes)) {
                // Asks for more than a chunk when one text is longer than that. A read may still
                // bring less than asked, hence the loop.
                const QByteArray more = m_file.read(std::max<qint64>(readChunk, qint64(bytes)));
                if (more.isEmpty())
                    throw std::runtime_error("The report's rows ended early in their temporary file.");
                m_data += more;
                m_end = m_data.size();
            }
        }
        const char* p = m_data.constData() + m_pos;
        m_pos += qsizetype(bytes);
        return p;
    }

    QFile& m_file;
    QByteArray m_data;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
};

} // namespace

VoucherSpool::VoucherSpool() : m_file(std::make_unique<QTemporaryFile>())
{
    if (!m_file->open())
        throw std::runtime_error("Could not make a temporary file for the report: " + m_file->errorString().toStdString());
    m_buffer.reserve(flushAt + 4096);
}

// Defined here, where QTemporaryFile is a complete type, because the header only declares it.
// Destroying it also removes the file.
VoucherSpool::~VoucherSpool() = default;

// Writes flags, amount, reference, head, member, date, number, description. A voucher with a
// donor, a ten-character date and a four-digit number, but no reference or description, takes 1 +
// 8 + 4 + 4 + 24 + 12 = 53 bytes.
void VoucherSpool::append(const Transaction& t)
{
    const quint8 present = quint8((t.memberId ? MemberId : 0) | (t.description ? Description : 0) |
                                  (t.preDigitizationRef ? Reference : 0));
    put(m_buffer, present);
    put(m_buffer, t.amount);
    if (t.preDigitizationRef)
        put(m_buffer, *t.preDigitizationRef);
    put(m_buffer, idIndex(t.headId));
    if (t.memberId)
        put(m_buffer, idIndex(*t.memberId));
    putText(m_buffer, t.transactionDate);
    putText(m_buffer, t.voucherNo);
    if (t.description)
        putText(m_buffer, *t.description);
    ++m_count;
    if (m_buffer.size() >= flushAt)
        flush();
}

// Heads and donors share one list. A new id gets the list's current size as its index, so the
// first is 0, and since nothing is ever removed, the indexes already written stay valid.
quint32 VoucherSpool::idIndex(const QString& id)
{
    if (const auto it = m_idIndexes.constFind(id); it != m_idIndexes.constEnd())
        return *it;
    const quint32 index = quint32(m_ids.size());
    m_idIndexes.insert(id, index);
    m_ids << id;
    return index;
}

// The counters change only after a complete write, so a failed one leaves the buffer and m_written
// as they were. Marks are not disturbed either: 1000 bytes written and 200 buffered give offset
// 1200 before and after.
void VoucherSpool::flush() const
{
    if (m_buffer.empty())
        return;
    if (!m_file->seek(m_written) || m_file->write(m_buffer.data(), qint64(m_buffer.size())) != qint64(m_buffer.size()))
        throw std::runtime_error("Could not write the report's rows to a temporary file: " +
                                 m_file->errorString().toStdString());
    m_written += qint64(m_buffer.size());
    m_buffer.clear();
}

void VoucherSpool::read(Mark from, qint64 count, const Visit& visit) const
{
    if (count <= 0)
        return;
    {
        // Readers may arrive together, and only the first finds anything to write. append()
        // flushes without taking this lock, so it must not run alongside a read.
        const std::lock_guard lock(m_flushing);
        flush();
        // Pushes out what QFile itself still buffers; otherwise the second handle opened below
        // could find the file too short.
        if (!m_file->flush())
            throw std::runtime_error("Could not write the report's rows to a temporary file: " +
                                     m_file->errorString().toStdString());
    }
    // A handle of the reader's own: its position is no other reader's, and the
    // spool's file (made on the database worker) is never read from elsewhere.
    QFile file(m_file->fileName());
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Could not read the report's rows back: " + file.errorString().toStdString());
    Reader in(file, from.offset);
    // One object serves all rounds, so absent fields are reset to nullopt below, or the previous
    // voucher's donor would carry over. A visitor has to copy what it wants to keep.
    Transaction t;
    for (qint64 i = 0; i < count; ++i) {
        const quint8 present = in.take<quint8>();
        t.amount = in.take<double>();
        t.preDigitizationRef = present & Reference ? std::optional<qint64>(in.take<qint64>()) : std::nullopt;
        t.headId = m_ids[in.take<quint32>()];
        t.memberId = present & MemberId ? std::optional<QString>(m_ids[in.take<quint32>()]) : std::nullopt;
        t.transactionDate = in.takeText();
        t.voucherNo = in.takeText();
        t.description = present & Description ? std::optional<QString>(in.takeText()) : std::nullopt;
        visit(t);
    }
}

} // namespace report
