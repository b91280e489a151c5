#pragma once

#include <QByteArray>
#include <vector>

class QIODevice;

namespace report::pdf {

// Writes numbered PDF objects to a device as they come, remembers where each
// one starts, and ends the file with the cross-reference table. Numbers may be
// reserved before their object is written (a page refers to fonts written last).
class ObjectWriter {
public:
    explicit ObjectWriter(QIODevice& out);

    int reserve();
    void writeObject(int number, const QByteArray& body);
    // A stream object; `dictionary` holds the entries other than /Length and /Filter.
    void writeStream(int number, const QByteArray& dictionary, const QByteArray& data, bool deflate);
    void finish(int catalog, int info);

private:
    void write(const QByteArray& bytes);

    QIODevice& m_out;
    qint64 m_offset = 0;
    std::vector<qint64> m_offsets; // by object number - 1; -1 while reserved
};

// zlib at its fastest level: page contents are compressed as they are written.
QByteArray deflate(const QByteArray& data, int level);

// PDF number and string helpers that append to a buffer.
void appendNumber(QByteArray& out, double value);
void appendHex16(QByteArray& out, quint32 value); // four hex digits
QByteArray utf16Hex(const QString& text);        // <FEFF...> text string

} // namespace report::pdf
