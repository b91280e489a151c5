#pragma once

#include <QtGlobal>
#include <string>
#include <string_view>
#include <vector>

// Short texts of many rows kept end to end in one UTF-8 buffer: a row is a
// run of fields, each its length (a varint) and its bytes. A million rows
// then cost one allocation and a few bytes each beyond their text, where a
// QString per field costs a heap block and twice the bytes.
class TextArena {
public:
    void reserve(size_t rows, qsizetype bytes)
    {
        m_starts.reserve(rows);
        m_bytes.reserve(size_t(bytes));
    }
    void beginRow() { m_starts.push_back(qsizetype(m_bytes.size())); }
    void append(std::string_view field)
    {
        for (size_t n = field.size(); ; n >>= 7) {
            if (n < 0x80) {
                m_bytes.push_back(char(n));
                break;
            }
            m_bytes.push_back(char(0x80 | (n & 0x7F)));
        }
        m_bytes.append(field);
    }
    // Puts the rows of `other` after these, in their order.
    void appendRows(const TextArena& other)
    {
        const auto shift = qsizetype(m_bytes.size());
        m_bytes.append(other.m_bytes);
        m_starts.reserve(m_starts.size() + other.m_starts.size());
        for (qsizetype start : other.m_starts)
            m_starts.push_back(start + shift);
    }
    // Puts the row `other` added last at `at`; the rows from there move one on.
    void insertRow(size_t at, const TextArena& other)
    {
        m_starts.insert(m_starts.begin() + qsizetype(at), qsizetype(m_bytes.size()));
        m_bytes.append(other.lastRow());
    }
    // Row i becomes the row that was at order[i]; the texts stay where they are.
    void reorder(const std::vector<size_t>& order)
    {
        std::vector<qsizetype> starts;
        starts.reserve(order.size());
        for (size_t i : order)
            starts.push_back(m_starts[i]);
        m_starts = std::move(starts);
    }
    // Gives back what reserve() took beyond the rows added.
    void squeeze()
    {
        m_bytes.shrink_to_fit();
        m_starts.shrink_to_fit();
    }

    size_t rows() const { return m_starts.size(); }
    // All fields of the row added last, as they lie in the buffer.
    std::string_view lastRow() const
    {
        return m_starts.empty() ? std::string_view()
                                : std::string_view(m_bytes).substr(size_t(m_starts.back()));
    }
    qsizetype bytes() const { return qsizetype(m_bytes.size()); }

    // Asks the processor to fetch the row's bytes: a loop over rows in an
    // order other than the arena's calls it some rows ahead, so that the
    // reads do not wait for memory one after the other.
    void prefetch(size_t row) const
    {
#if defined(__GNUC__) || defined(__clang__)
        if (row < m_starts.size())
            __builtin_prefetch(m_bytes.data() + m_starts[row]);
#else
        Q_UNUSED(row);
#endif
    }

    // The field of `row` at `field` (0 for the first one added to the row).
    std::string_view field(size_t row, int field) const
    {
        const char* p = m_bytes.data() + m_starts[row];
        for (;;) {
            size_t n = 0;
            for (int shift = 0;; shift += 7) {
                const auto byte = static_cast<unsigned char>(*p++);
                n |= size_t(byte & 0x7F) << shift;
                if (byte < 0x80)
                    break;
            }
            if (field-- == 0)
                return {p, n};
            p += n;
        }
    }

private:
    std::string m_bytes;
    std::vector<qsizetype> m_starts;
};
