/*
 * Finds the rows that pass a text search and a date search, using folded texts made once from the
 * loaded rows. The constructor builds the row texts in parts, one index of head names, one of
 * distinct dates, and the runs of neighbouring rows sharing a date. The filter keeps row, head and
 * date indexes but not the rows, so each search must be given the same rows it was built from. The
 * background variant holds both together and waits for the filter only when a search needs it.
 */
#include "books/voucher_filter.h"

#include "base/run_at_once.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

namespace {

std::string_view view(const QByteArray& bytes) { return {bytes.constData(), size_t(bytes.size())}; }

// The search texts of rows [first, end): the computed description and the voucher number.
void addSearchTexts(const HomeRows& rows, size_t first, size_t end, SearchIndex& texts)
{
    // A donor's part of the computed description, made once per donor; a
    // first pass finds each row's and the texts' size, so that the text is
    // made in one piece of memory, never moved as it grows.
    QList<QByteArray> donorParts;
    QHash<const DonorLabel*, int> partIndex;
    std::vector<int> donorPartOf(end - first, -1);
    qsizetype bytes = 0;
    for (size_t r = first; r < end; ++r) {
        // The 2 is for the byte that closes each of the row's two fields.
        bytes += qsizetype(rows.descriptionUtf8(r).size() + rows.voucherNoUtf8(r).size()) + 2;
        const DonorLabel* donor = rows.donor(r);
        if (!donor)
            continue;
        auto part = partIndex.constFind(donor);
        if (part == partIndex.cend()) {
            part = partIndex.insert(donor, int(donorParts.size()));
            donorParts.append(computedDescription(QString(), donor).toUtf8());
        }
        donorPartOf[r - first] = *part;
        // The 1 is for the blank between description and donor part, counted even where an empty
        // description leaves it out.
        bytes += donorParts[*part].size() + 1;
    }
    texts.clear(qsizetype(end - first), bytes);
    for (size_t r = first; r < end; ++r) {
        rows.prefetchTexts(r + 16);
        const std::string_view description = rows.descriptionUtf8(r);
        if (const int part = donorPartOf[r - first]; part >= 0) {
            const std::string_view donorPart = view(donorParts[part]);
            if (description.empty())
                texts.addField({donorPart});
            else
                texts.addField({description, " ", donorPart});
        } else {
            texts.addField({description});
        }
        texts.addField({rows.voucherNoUtf8(r)});
        texts.endRecord();
    }
    texts.finish();
}

} // namespace

VoucherFilter::VoucherFilter(const HomeRows& rows, size_t rowsPerPart)
{
    // Many rows are made into texts in parts at once: a keystroke typed as
    // soon as the list shows waits for them.
    const size_t parts = std::clamp<size_t>(rows.size() / std::max<size_t>(rowsPerPart, 1), 1, maxParts);
    m_textParts.resize(parts);
    std::vector<std::function<void()>> jobs;
    for (size_t i = 0; i < parts; ++i) {
        // Each part ends where the next begins, so no row is lost to rounding: 100003 rows in two
        // parts split at 50001.
        const size_t first = rows.size() * i / parts, end = rows.size() * (i + 1) / parts;
        m_textParts[i].firstRow = qsizetype(first);
        // Each job fills its own part, so the jobs need no lock. The references stay good because
        // m_textParts has its full size before the first job is made.
        jobs.push_back([&rows, first, end, &texts = m_textParts[i].texts] { addSearchTexts(rows, first, end, texts); });
    }
    runAtOnce(jobs);

    // Records go in by table order, so a hit's record number is the head's index, and likewise the
    // date's index below.
    for (const AccountHead& head : rows.headTable())
        m_heads.add({head.headName});
    for (const QString& date : rows.dates())
        m_dates.add({date});
    // A new run starts wherever the date differs from the row before. A date whose rows lie apart
    // simply gets several runs.
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r == 0 || rows.dateIndex(r) != rows.dateIndex(r - 1))
            m_dateRuns.push_back({rows.dateIndex(r), qsizetype(r)});
    }
    // The closing entry gives the last run its end; its date of -1 is never looked up.
    m_dateRuns.push_back({-1, qsizetype(rows.size())});
}

QList<qsizetype> VoucherFilter::matchingText(const HomeRows& rows, const QString& text) const
{
    QList<qsizetype> hits;
    if (text.isEmpty()) {
        hits.resize(qsizetype(rows.size()));
        std::iota(hits.begin(), hits.end(), qsizetype(0));
        return hits;
    }
    // The parts are searched at once: a thread each at least, else as many in all as one text would take.
    std::vector<QList<qsizetype>> found(m_textParts.size());
    std::vector<std::function<void()>> scans;
    const size_t threadsEach = std::max<size_t>(SearchIndex::maxThreads / m_textParts.size(), 1);
    for (size_t i = 0; i < m_textParts.size(); ++i)
        scans.push_back([&, i] { found[i] = m_textParts[i].texts.matching(text, threadsEach, m_textParts[i].firstRow); });
    runAtOnce(scans);
    if (found.size() == 1) {
        hits = std::move(found.front());
    } else {
        qsizetype total = 0;
        for (const QList<qsizetype>& part : found)
            total += part.size();
        hits.reserve(total);
        for (const QList<qsizetype>& part : found)
            hits.append(part);
    }
    const QList<qsizetype> headHits = m_heads.matching(text);
    if (headHits.isEmpty())
        return hits;
    // One flag per head, so the pass over the rows tests a head hit by index alone.
    std::vector<bool> headPasses(size_t(rows.headTable().size()), false);
    for (qsizetype h : headHits)
        headPasses[size_t(h)] = true;
    QList<qsizetype> passing;
    passing.reserve(qsizetype(rows.size()));
    // Walks the ascending text hits alongside the rows. With text hits 2 and 5 and a passing head
    // on rows 3 and 5, the result is 2, 3, 5: a row hit both ways is listed once.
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
    // Whole runs are taken without looking at their rows. Runs are in row order, so byDate comes
    // out ascending, as intersectSorted() needs. Writing run + 1 keeps the test right for a
    // default-made filter with no runs.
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

BackgroundVoucherFilter::Making BackgroundVoucherFilter::start(std::shared_ptr<const HomeRows> rows)
{
    // The job holds its own share of the rows, so they outlive the making even if the caller lets
    // go of them.
    return QtConcurrent::run([rows = std::move(rows)] { return std::make_shared<const VoucherFilter>(*rows); });
}

void BackgroundVoucherFilter::build(std::shared_ptr<const HomeRows> rows, Making making)
{
    // Both must come from the same rows: the filter's results are indexes into m_rows.
    m_rows = std::move(rows);
    m_filter = std::move(making);
}

QList<qsizetype> BackgroundVoucherFilter::matching(const QString& text, const QString& date) const
{
    // This also covers the time before build(), when m_rows is an empty list and m_filter has no
    // result to wait for.
    if (m_rows->isEmpty())
        return {};
    if (text.isEmpty() && date.isEmpty()) {
        QList<qsizetype> all(qsizetype(m_rows->size()));
        std::iota(all.begin(), all.end(), qsizetype(0));
        return all;
    }
    // result() blocks until the filter is made.
    return m_filter.result()->matching(*m_rows, text, date);
}
