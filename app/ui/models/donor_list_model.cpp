/*
 * Answers a view's request for one donor field: shownAt() finds the record behind the row and the
 * role picks its text, while roleNames() gives the names by which delegates ask for it.
 */
#include "ui/models/donor_list_model.h"

QVariant DonorListModel::data(const QModelIndex& index, int role) const
{
    const Donor* d = shownAt(index.row());
    if (!d)
        return {};
    switch (role) {
    case CodeRole: return QString::number(d->donorCode);
    case NameRole: return d->donorName;
    case FamilyNameRole: return d->donorFamilyName.value_or(QString());
    case PhoneRole: return d->phoneNumber.value_or(QString());
    case RegionRole: return d->regionCode.value_or(QString());
    default: return {};
    }
}

QHash<int, QByteArray> DonorListModel::roleNames() const
{
    return {{CodeRole, "code"}, {NameRole, "name"}, {FamilyNameRole, "familyName"}, {PhoneRole, "phone"},
            {RegionRole, "region"}};
}
