/*
 * Tracks the highest whole voucher number of each head to suggest the next one. A rebuild reads
 * all rows, and later vouchers are added one at a time by the same rule. One number that is not
 * whole turns the suggestion off for its head until the next rebuild or clear.
 */
#include "books/voucher_numbers.h"

#include "books/home_rows.h"

#include <limits>

namespace {

char16_t unit(QChar c) { return c.unicode(); }
char16_t unit(char c) { return char16_t(static_cast<unsigned char>(c)); }

// A whole number as people write one on a voucher: digits only (blanks
// around them aside), no sign; as stored (UTF-8) or as typed.
template <typename Text>
std::optional<qint64> wholeNumber(const Text& text)
{
    qsizetype first = 0, end = qsizetype(text.size());
    while (first < end && unit(text[first]) == u' ')
        ++first;
    while (end > first && unit(text[end - 1]) == u' ')
        --end;
    // Eighteen digits at most keep the sum below from overflowing, as a qint64 holds every number
    // of that length.
    if (first == end || end - first > 18)
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = first; i < end; ++i) {
        const char16_t c = unit(text[i]);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

void VoucherNumbers::rebuild(const HomeRows& rows)
{
    m_heads.clear();
    const QList<AccountHead>& heads = rows.headTable();
    // By head index first: one hash lookup per head, not per row.
    std::vector<Head> byIndex(size_t(heads.size()));
    // Heads without a row stay out of m_heads, so nextFor() gives nothing for them instead of 1.
    std::vector<bool> seen(size_t(heads.size()), false);
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto index = size_t(rows.headIndex(row));
        seen[index] = true;
        add(byIndex[index], wholeNumber(rows.voucherNoUtf8(row)));
    }
    for (size_t i = 0; i < byIndex.size(); ++i)
        if (seen[i])
            m_heads.insert(heads[qsizetype(i)].id, byIndex[i]);
}

void VoucherNumbers::add(const QString& headId, const QString& voucherNo)
{
    // A head not met before gets a fresh entry here, so its first voucher counts at once.
    add(m_heads[headId], wholeNumber(QStringView(voucherNo)));
}

void VoucherNumbers::add(Head& head, std::optional<qint64> number)
{
    if (!head.wholeOnly)
        return;
    if (!number) {
        head.wholeOnly = false;
        return;
    }
    head.highest = std::max(head.highest, *number);
}

QString VoucherNumbers::nextFor(const QString& headId) const
{
    // Leading zeros are not kept: after 7 and 0012 the next number is 13.
    const auto found = m_heads.constFind(headId);
    if (found == m_heads.cend() || !found->wholeOnly || found->highest == std::numeric_limits<qint64>::max())
        return {};
    return QString::number(found->highest + 1);
}
