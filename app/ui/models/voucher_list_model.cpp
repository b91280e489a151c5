/*
 * Serves voucher rows out of a shared, read-only HomeRows through m_shown, a list of indexes into
 * it. While a replacement is being signalled an index may carry previousFlag, and rowsOf then
 * reads the old rows instead of the new. Both data and the comparisons in change go through rowsOf
 * and rowOf, so one list can mix the two sets.
 */
#include "ui/models/voucher_list_model.h"

#include "ui/models/row_print.h"

#include <cmath>
#include <utility>

// The sign comes after the symbol: -2.5 gives "₹-3".
QString VoucherListModel::amountText(double amount)
{
    return QStringLiteral("₹") + QString::number(std::llround(amount));
}

void VoucherListModel::replace(std::shared_ptr<const HomeRows> rows, const QList<qsizetype>& shown)
{
    // The views keep reading the previous rows until the changes reach them.
    const std::shared_ptr<const HomeRows> previous = std::exchange(m_rows, std::move(rows));
    m_previous = previous.get();
    // The indexes shown so far point into the old rows, so they are marked before any comparison:
    // 3 becomes 3 with bit 62 set, and rowOf gives 3 back.
    for (qsizetype& s : m_shown)
        s |= previousFlag;
    change(shown);
    // `previous` lets go of the old rows on return, so the bare pointer to them must not outlast
    // it.
    m_previous = nullptr;
}

// The rows themselves stay, so the indexes can be compared directly, without flags or keys.
void VoucherListModel::show(const QList<qsizetype>& shown) { changeAscendingRows(m_shown, shown); }

void VoucherListModel::change(QList<qsizetype> shown)
{
    if (m_shown.isEmpty() || shown.isEmpty()) { // nothing to match
        beginResetModel();
        m_shown = std::move(shown);
        endResetModel();
        return;
    }
    // The first function tells which row is which, the second whether a matched row still reads
    // the same. Each index is resolved against its own set of rows.
    changeRows(
        m_shown, std::move(shown), [this](qsizetype s) { return rowsOf(s).key(rowOf(s)); },
        [this](qsizetype a, qsizetype b) { return rowsOf(a).content(rowOf(a)) == rowsOf(b).content(rowOf(b)); });
}

std::optional<size_t> VoucherListModel::shownAt(int row) const
{
    if (row < 0 || row >= m_shown.size())
        return std::nullopt;
    return rowOf(m_shown.at(row));
}

QVariant VoucherListModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_shown.size())
        return {};
    const HomeRows& rows = rowsOf(m_shown.at(index.row()));
    const size_t r = rowOf(m_shown.at(index.row()));
    const DonorLabel* donor = rows.donor(r);
    switch (role) {
    case IncomeRole: return rows.isIncome(r);
    case DateRole: return rows.transactionDate(r);
    case VoucherNoRole: return rows.voucherNo(r);
    case HeadNameRole: return rows.head(r).headName;
    case DescriptionRole: return rows.computedDescription(r);
    case AmountRole: return amountText(rows.amount(r));
    // A row that names a donor without a label to show gets "?", so it can be told from a row that
    // names none.
    case DonorRole:
        if (donor)
            return QString::number(donor->code);
        return rows.namesDonor(r) ? QStringLiteral("?") : QString();
    case DonorKindRole:
        if (donor)
            return QStringLiteral("known");
        return rows.namesDonor(r) ? QStringLiteral("missing") : QStringLiteral("none");
    case PrintKindRole: return printKindName(rows, r);
    case LedgerRefRole: {
        const OptInt ref = rows.preDigitizationRef(r);
        return ref ? QString::number(*ref) : QString();
    }
    default: return {};
    }
}

QHash<int, QByteArray> VoucherListModel::roleNames() const
{
    return {{IncomeRole, "income"},   {DateRole, "date"},         {VoucherNoRole, "voucherNo"},
            {HeadNameRole, "headName"}, {DescriptionRole, "description"}, {AmountRole, "amount"},
            {DonorRole, "donor"},     {DonorKindRole, "donorKind"}, {LedgerRefRole, "ledgerRef"},
            {PrintKindRole, "printKind"}};
}
