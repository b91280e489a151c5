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
        m_text += f;
        m_text += separator;
        m_fieldStarts.append(m_text.size());
    }
    m_finished = m_folding == Folding::AsStored;
}

void SearchIndex::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    QString folded = m_text.toLower();
    if (folded.size() == m_text.size()) {
        m_text = std::move(folded);
        return;
    }
    // A few letters lower-case to two characters (İ): fold field by field and move the starts.
    QString text;
    text.reserve(folded.size());
    QList<qsizetype> starts{0};
    starts.reserve(m_fieldStarts.size());
    for (qsizetype i = 0; i + 1 < m_fieldStarts.size(); ++i) {
        text += field(i).toString().toLower();
        text += separator;
        starts.append(text.size());
    }
    m_text = std::move(text);
    m_fieldStarts = std::move(starts);
}

QStringView SearchIndex::field(qsizetype index) const
{
    const qsizetype start = m_fieldStarts.at(index);
    return QStringView(m_text).mid(start, m_fieldStarts.at(index + 1) - start - 1);
}

QList<qsizetype> SearchIndex::matching(const QString& text) const
{
    Q_ASSERT(m_finished);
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
