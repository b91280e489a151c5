#include "voucher_list_model.h"

#include <cmath>

QString VoucherListModel::amountText(double amount)
{
    return QStringLiteral("₹") + QString::number(std::llround(amount));
}

QVariant VoucherListModel::data(const QModelIndex& index, int role) const
{
    const VoucherEntry* e = shownAt(index.row());
    if (!e)
        return {};
    const Transaction& tx = e->row.tx;
    switch (role) {
    case IncomeRole: return e->row.head.category == QStringLiteral("Income");
    case DateRole: return tx.transactionDate;
    case VoucherNoRole: return tx.voucherNo;
    case HeadNameRole: return e->row.head.headName;
    case DescriptionRole: return e->row.computedDesc;
    case AmountRole: return amountText(tx.amount);
    case DonorRole:
        switch (e->donorCell) {
        case VoucherEntry::DonorCell::Known: return QString::number(e->donorCode);
        case VoucherEntry::DonorCell::Missing: return QStringLiteral("?");
        case VoucherEntry::DonorCell::None: break;
        }
        return QString();
    case DonorKindRole:
        switch (e->donorCell) {
        case VoucherEntry::DonorCell::Known: return QStringLiteral("known");
        case VoucherEntry::DonorCell::Missing: return QStringLiteral("missing");
        case VoucherEntry::DonorCell::None: break;
        }
        return QStringLiteral("none");
    case LedgerRefRole: return tx.preDigitizationRef ? QString::number(*tx.preDigitizationRef) : QString();
    default: return {};
    }
}

QHash<int, QByteArray> VoucherListModel::roleNames() const
{
    return {{IncomeRole, "income"},   {DateRole, "date"},         {VoucherNoRole, "voucherNo"},
            {HeadNameRole, "headName"}, {DescriptionRole, "description"}, {AmountRole, "amount"},
            {DonorRole, "donor"},     {DonorKindRole, "donorKind"}, {LedgerRefRole, "ledgerRef"}};
}
