#include "books/search_index.h"

#include "base/run_at_once.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <numeric>

namespace {

constexpr char fieldEnd = char(0xFF);

} // namespace

SearchIndex::SearchIndex(int fieldsPerRecord, Folding folding) : m_stride(fieldsPerRecord), m_folding(folding)
{
    clear();
}

void SearchIndex::clear(qsizetype expectedRecords, qsizetype expectedBytes)
{
    m_text.clear();
    m_text.reserve(size_t(expectedBytes >= 0 ? expectedBytes : expectedRecords * m_stride * 16));
    m_recordStarts.clear();
    m_recordStarts.reserve(size_t(expectedRecords) + 1);
    m_recordStarts.push_back(0);
    m_byteCounts.fill(0);
}

void SearchIndex::add(std::initializer_list<QString> fields)
{
    Q_ASSERT(int(fields.size()) == m_stride);
    for (const QString& f : fields) {
        const QByteArray utf8 = f.toUtf8();
        addField({std::string_view(utf8.constData(), size_t(utf8.size()))});
    }
    endRecord();
}

void SearchIndex::addField(std::initializer_list<std::string_view> pieces)
{
    for (std::string_view piece : pieces)
        appendFolded(piece);
    m_text += fieldEnd;
}

void SearchIndex::endRecord() { m_recordStarts.push_back(qsizetype(m_text.size())); }

// Lower-casing maps no character across a piece's end (not even İ, which
// becomes two), so folding piece by piece folds the whole field.
void SearchIndex::appendFolded(std::string_view piece)
{
    const size_t from = m_text.size();
    if (m_folding == Folding::LowerCase) {
        // ASCII is folded here in one pass; anything else by Qt, from the piece's start.
        m_text.resize(from + piece.size());
        char* out = m_text.data() + from;
        bool ascii = true;
        for (char c : piece) {
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
            *out++ = c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
        }
        if (!ascii) {
            m_text.resize(from);
            m_text += QString::fromUtf8(piece.data(), qsizetype(piece.size())).toLower().toStdString();
        }
    } else {
        m_text += piece;
    }
    for (size_t i = from; i < m_text.size(); ++i)
        ++m_byteCounts[static_cast<unsigned char>(m_text[i])];
}

void SearchIndex::finish()
{
    m_text.shrink_to_fit();
    m_recordStarts.shrink_to_fit();
}

QList<qsizetype> SearchIndex::matching(const QString& text) const
{
    const qsizetype records = size();
    QList<qsizetype> rows;
    if (text.isEmpty()) {
        rows.resize(records);
        std::iota(rows.begin(), rows.end(), qsizetype(0));
        return rows;
    }
    const std::string needle = text.toLower().toStdString();
    // Looking for the rarest byte of the needle first stops least often.
    size_t rare = 0;
    for (size_t i = 1; i < needle.size(); ++i) {
        if (m_byteCounts[static_cast<unsigned char>(needle[i])] < m_byteCounts[static_cast<unsigned char>(needle[rare])])
            rare = i;
    }
    // A long text is scanned in stretches of whole records at once; no hit
    // spans two records, as no needle holds the byte that ends a field.
    const size_t stretches = std::clamp<size_t>(m_text.size() / bytesPerStretch, 1, maxStretches);
    if (stretches == 1)
        return scan(needle, rare, 0, records);
    std::vector<qsizetype> firstRecords;
    for (size_t i = 0; i <= stretches; ++i) {
        const auto at = qsizetype(m_text.size() * i / stretches);
        firstRecords.push_back(qsizetype(std::lower_bound(m_recordStarts.begin(), m_recordStarts.end() - 1, at) -
                                         m_recordStarts.begin()));
    }
    std::vector<QList<qsizetype>> found(stretches);
    std::vector<std::function<void()>> scans;
    for (size_t i = 0; i < stretches; ++i)
        scans.push_back([&, i] { found[i] = scan(needle, rare, firstRecords[i], firstRecords[i + 1]); });
    runAtOnce(scans);
    qsizetype total = 0;
    for (const QList<qsizetype>& part : found)
        total += part.size();
    rows.reserve(total);
    for (const QList<qsizetype>& part : found)
        rows.append(part);
    return rows;
}

QList<qsizetype> SearchIndex::scan(const std::string& needle, size_t rare, qsizetype firstRecord, qsizetype endRecord) const
{
    QList<qsizetype> rows;
    const size_t n = needle.size();
    const char* base = m_text.data();
    const auto end = size_t(m_recordStarts[size_t(endRecord)]);
    auto from = size_t(m_recordStarts[size_t(firstRecord)]); // the earliest place a hit may start
    auto record = m_recordStarts.begin() + firstRecord;
    const auto last = m_recordStarts.begin() + endRecord;
    while (from + n <= end) {
        const void* found = std::memchr(base + from + rare, needle[rare], end - n - from + 1);
        if (!found)
            break;
        const size_t start = size_t(static_cast<const char*>(found) - base) - rare;
        if (std::memcmp(base + start, needle.data(), n) != 0) {
            from = start + 1;
            continue;
        }
        // The hit's record is listed once; the search goes on after it. Hits
        // are mostly a few records apart: gallop from the last one, then halve.
        auto past = record + 1;
        for (qsizetype step = 1; *past <= qsizetype(start); step *= 2) {
            record = past;
            past = last - record > step ? record + step : last;
        }
        record = std::upper_bound(record, past, qsizetype(start)) - 1;
        rows.append(qsizetype(record - m_recordStarts.begin()));
        ++record;
        from = size_t(*record);
    }
    return rows;
}

QList<qsizetype> intersectSorted(const QList<qsizetype>& a, const QList<qsizetype>& b)
{
    QList<qsizetype> both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}
