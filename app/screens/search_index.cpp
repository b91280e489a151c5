#include "search_index.h"

SearchIndex::SearchIndex(int fieldsPerRecord, Folding folding) : m_stride(fieldsPerRecord), m_folding(folding) {}

void SearchIndex::clear(qsizetype expectedRecords)
{
    m_fields.clear();
    m_fields.reserve(expectedRecords * m_stride);
}

void SearchIndex::add(std::initializer_list<QString> fields)
{
    Q_ASSERT(int(fields.size()) == m_stride);
    for (const QString& field : fields)
        m_fields.append(m_folding == Folding::LowerCase ? field.toLower() : field);
}

SearchIndex::Needle SearchIndex::needle(const QString& text) const
{
    return Needle(m_folding == Folding::LowerCase ? text.toLower() : text);
}

bool SearchIndex::matches(qsizetype record, const Needle& needle) const
{
    if (needle.m_empty)
        return true;
    const qsizetype first = record * m_stride;
    for (qsizetype i = first; i < first + m_stride; ++i) {
        if (needle.m_matcher.indexIn(m_fields.at(i)) >= 0)
            return true;
    }
    return false;
}
