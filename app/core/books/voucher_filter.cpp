#include "books/voucher_filter.h"

#include <numeric>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

namespace {

std::string_view view(const QByteArray& bytes) { return {bytes.constData(), size_t(bytes.size())}; }

} // namespace

VoucherFilter::VoucherFilter(const HomeRows& rows)
{
    // A donor's part of the computed description, made once per donor.
    QList<QByteArray> donorParts;
    QHash<const DonorLabel*, int> partIndex;
    m_texts.clear(qsizetype(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        rows.prefetchTexts(r + 16);
        const std::string_view description = rows.descriptionUtf8(r);
        if (const DonorLabel* donor = rows.donor(r)) {
            auto part = partIndex.constFind(donor);
            if (part == partIndex.cend()) {
                part = partIndex.insert(donor, int(donorParts.size()));
                donorParts.append(computedDescription(QString(), donor).toUtf8());
            }
            const std::string_view donorPart = view(donorParts[*part]);
            if (description.empty())
                m_texts.addField({donorPart});
            else
                m_texts.addField({description, " ", donorPart});
        } else {
            m_texts.addField({description});
        }
        m_texts.addField({rows.voucherNoUtf8(r)});
        m_texts.endRecord();
    }
    m_texts.finish();

    for (const AccountHead& head : rows.headTable())
        m_heads.add({head.headName});
    for (const QString& date : rows.dates())
        m_dates.add({date});
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r == 0 || rows.dateIndex(r) != rows.dateIndex(r - 1))
            m_dateRuns.push_back({rows.dateIndex(r), qsizetype(r)});
    }
    m_dateRuns.push_back({-1, qsizetype(rows.size())});
}

QList<qsizetype> VoucherFilter::matchingText(const HomeRows& rows, const QString& text) const
{
    const QList<qsizetype> hits = m_texts.matching(text);
    if (text.isEmpty())
        return hits;
    const QList<qsizetype> headHits = m_heads.matching(text);
    if (headHits.isEmpty())
        return hits;
    std::vector<bool> headPasses(size_t(rows.headTable().size()), false);
    for (qsizetype h : headHits)
        headPasses[size_t(h)] = true;
    QList<qsizetype> passing;
    passing.reserve(qsizetype(rows.size()));
    auto hit = hits.cbegin();
    for (size_t r = 0; r < rows.size(); ++r) {
        const bool textHit = hit != hits.cend() && *hit == qsizetype(r);
        if (textHit)
            ++hit;
        if (textHit || headPasses[size_t(rows.headIndex(r))])
            passing.append(qsizetype(r));
    }
    return passing;
}

QList<qsizetype> VoucherFilter::matching(const HomeRows& rows, const QString& text, const QString& date) const
{
    if (date.isEmpty())
        return matchingText(rows, text);
    std::vector<bool> datePasses(size_t(rows.dates().size()), false);
    for (qsizetype d : m_dates.matching(date))
        datePasses[size_t(d)] = true;
    QList<qsizetype> byDate;
    for (size_t run = 0; run + 1 < m_dateRuns.size(); ++run) {
        if (!datePasses[size_t(m_dateRuns[run].date)])
            continue;
        const qsizetype at = byDate.size();
        byDate.resize(at + m_dateRuns[run + 1].first - m_dateRuns[run].first);
        std::iota(byDate.begin() + at, byDate.end(), m_dateRuns[run].first);
    }
    if (text.isEmpty())
        return byDate;
    return intersectSorted(matchingText(rows, text), byDate);
}

void BackgroundVoucherFilter::build(std::shared_ptr<const HomeRows> rows, std::shared_ptr<const VoucherFilter> made)
{
    m_rows = std::move(rows);
    if (made)
        m_filter = QtFuture::makeReadyFuture(std::move(made));
    else
        m_filter = QtConcurrent::run([rows = m_rows] { return std::make_shared<const VoucherFilter>(*rows); });
}

QList<qsizetype> BackgroundVoucherFilter::matching(const QString& text, const QString& date) const
{
    if (m_rows->isEmpty())
        return {};
    if (text.isEmpty() && date.isEmpty()) {
        QList<qsizetype> all(qsizetype(m_rows->size()));
        std::iota(all.begin(), all.end(), qsizetype(0));
        return all;
    }
    return m_filter.result()->matching(*m_rows, text, date);
}
