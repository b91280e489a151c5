#include "search_index.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {
constexpr QChar separator(u'\x1F');
}

SearchIndex::SearchIndex(int fieldsPerRecord, Folding folding) : m_stride(fieldsPerRecord), m_folding(folding)
{
    clear();
}

void SearchIndex::clear(qsizetype expectedRecords)
{
    m_text.clear();
    m_text.reserve(expectedRecords * m_stride * 16);
    m_fieldStarts.clear();
    m_fieldStarts.reserve(expectedRecords * m_stride + 1);
    m_fieldStarts.append(0);
}

void SearchIndex::add(std::initializer_list<QString> fields)
{
    Q_ASSERT(int(fields.size()) == m_stride);
    for (const QString& f : fields) {
        m_text += m_folding == Folding::LowerCase ? f.toLower() : f;
        m_text += separator;
        m_fieldStarts.append(m_text.size());
    }
}

QStringView SearchIndex::field(qsizetype index) const
{
    const qsizetype start = m_fieldStarts.at(index);
    return QStringView(m_text).mid(start, m_fieldStarts.at(index + 1) - start - 1);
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
    const QString needle = text.toLower();
    if (needle.contains(separator))
        return matchingFieldByField(needle);

    // Without the separator in it, a hit lies inside one field.
    qsizetype record = 0;
    qsizetype from = 0;
    while ((from = m_text.indexOf(needle, from)) >= 0) {
        while (m_fieldStarts.at((record + 1) * m_stride) <= from)
            ++record;
        rows.append(record);
        from = m_fieldStarts.at((record + 1) * m_stride);
        ++record;
        if (record >= records)
            break;
    }
    return rows;
}

QList<qsizetype> SearchIndex::matchingFieldByField(const QString& needle) const
{
    QList<qsizetype> rows;
    for (qsizetype r = 0; r < size(); ++r) {
        for (int f = 0; f < m_stride; ++f) {
            if (field(r * m_stride + f).contains(needle)) {
                rows.append(r);
                break;
            }
        }
    }
    return rows;
}

QList<qsizetype> intersectSorted(const QList<qsizetype>& a, const QList<qsizetype>& b)
{
    QList<qsizetype> both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}
