#pragma once

#include <QByteArray>
#include <QString>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

class QIODevice;

namespace report::pdf {

// One zlib stream at its fastest level, reset for every PDF stream rather
// than set up anew, with one output buffer that only grows.
class Deflater {
public:
    Deflater();
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // The compressed bytes, valid until the next call.
    std::string_view deflate(std::string_view data);

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
    std::vector<char> m_out;
};

// Writes numbered PDF objects to a device as they come, remembers where each
// one starts, and ends the file with the cross-reference table. Numbers may be
// reserved before their object is written (a page refers to fonts written last).
class ObjectWriter {
public:
    explicit ObjectWriter(QIODevice& out);

    int reserve();
    void writeObject(int number, const QByteArray& body);
    // A stream object; `dictionary` holds the entries other than /Length and /Filter.
    void writeStream(int number, const QByteArray& dictionary, std::string_view data, bool deflate);
    void writeStream(int number, const QByteArray& dictionary, const QByteArray& data, bool deflate)
    {
        writeStream(number, dictionary, std::string_view(data.constData(), size_t(data.size())), deflate);
    }
    // A stream object whose data a Deflater has compressed already.
    void writeDeflatedStream(int number, const QByteArray& dictionary, std::string_view deflated)
    {
        writeStreamObject(number, dictionary, deflated, true);
    }
    void finish(int catalog, int info);

private:
    void writeStreamObject(int number, const QByteArray& dictionary, std::string_view payload, bool deflated);
    void write(const QByteArray& bytes) { write(std::string_view(bytes.constData(), size_t(bytes.size()))); }
    void write(std::string_view bytes);

    QIODevice& m_out;
    Deflater m_deflater;
    qint64 m_offset = 0;
    std::vector<qint64> m_offsets; // by object number - 1; -1 while reserved
};

// PDF number and string helpers that append to a buffer (QByteArray or
// std::string): page contents call them for every glyph and rectangle.
// A number with at most three decimals, trailing zeros dropped.
template <typename Buffer>
void appendNumber(Buffer& out, double value)
{
    char buf[32];
    char* end = buf + sizeof buf;
    char* p = end;
    long long thousandths = std::llround(value * 1000);
    const bool negative = thousandths < 0;
    unsigned long long v = negative ? 0ull - static_cast<unsigned long long>(thousandths)
                                    : static_cast<unsigned long long>(thousandths);
    unsigned frac = unsigned(v % 1000);
    v /= 1000;
    if (frac != 0) {
        int digits = 3;
        while (frac % 10 == 0) {
            frac /= 10;
            --digits;
        }
        for (int i = 0; i < digits; ++i) {
            *--p = char('0' + frac % 10);
            frac /= 10;
        }
        *--p = '.';
    }
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (negative)
        *--p = '-';
    out.append(p, end - p);
}

// Four hex digits.
template <typename Buffer>
void appendHex16(Buffer& out, quint32 value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    const char hex[4] = {digits[(value >> 12) & 15], digits[(value >> 8) & 15], digits[(value >> 4) & 15],
                         digits[value & 15]};
    out.append(hex, 4);
}

QByteArray utf16Hex(const QString& text); // <FEFF...> text string

} // namespace report::pdf
