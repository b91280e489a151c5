#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// A 64-bit hash of a short text, chained through `seed`.
inline std::uint64_t textHash(std::string_view key, std::uint64_t seed = 0)
{
    std::uint64_t h = (seed ^ key.size()) * 0x9E3779B97F4A7C15ull;
    size_t i = 0;
    for (; i + 8 <= key.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, key.data() + i, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    std::uint64_t tail = 0;
    if (i < key.size()) // an empty key may have no data pointer at all
        std::memcpy(&tail, key.data() + i, key.size() - i);
    h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29);
}

// Short texts (ids, dates) to numbers in an open-addressing table, looked up
// straight from bytes such as SQLite's column text: no string is made per
// lookup and a probe touches one flat array, where std::unordered_map chases
// a node per entry. The first number given for a text stays.
class TextKeyIndex {
public:
    // The number of `key`, or -1.
    int find(std::string_view key) const
    {
        if (m_slots.empty())
            return -1;
        const std::uint32_t h = hash(key);
        for (size_t i = h & mask();; i = (i + 1) & mask()) {
            const Slot& s = m_slots[i];
            if (s.entry < 0)
                return -1;
            if (s.hash == h && sameBytes(keyOf(s.entry), key))
                return m_entries[size_t(s.entry)].value;
        }
    }

    // Gives `key` the number `value` unless it has one already.
    void add(std::string_view key, int value)
    {
        if ((m_entries.size() + 1) * 2 > m_slots.size())
            grow();
        const std::uint32_t h = hash(key);
        size_t i = h & mask();
        for (; m_slots[i].entry >= 0; i = (i + 1) & mask()) {
            if (m_slots[i].hash == h && keyOf(m_slots[i].entry) == key)
                return;
        }
        m_slots[i] = Slot{h, int(m_entries.size())};
        m_entries.push_back(Entry{m_bytes.size(), key.size(), value});
        m_bytes.append(key);
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        int entry = -1;
    };
    struct Entry {
        size_t offset;
        size_t size;
        int value;
    };

    static std::uint32_t hash(std::string_view key) { return std::uint32_t(textHash(key)); }

    // Ids and dates are short: compared in place rather than by a call to memcmp.
    static bool sameBytes(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        size_t i = 0;
        for (; i + 8 <= a.size(); i += 8) {
            std::uint64_t x, y;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y)
                return false;
        }
        for (; i < a.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    size_t mask() const { return m_slots.size() - 1; }
    std::string_view keyOf(int entry) const
    {
        const Entry& e = m_entries[size_t(entry)];
        return {m_bytes.data() + e.offset, e.size};
    }

    void grow()
    {
        std::vector<Slot> table(m_slots.empty() ? 64 : m_slots.size() * 2);
        for (const Slot& s : m_slots) {
            if (s.entry < 0)
                continue;
            size_t i = s.hash & (table.size() - 1);
            while (table[i].entry >= 0)
                i = (i + 1) & (table.size() - 1);
            table[i] = s;
        }
        m_slots = std::move(table);
    }

    std::vector<Slot> m_slots;
    std::vector<Entry> m_entries;
    std::string m_bytes; // every key end to end
};
