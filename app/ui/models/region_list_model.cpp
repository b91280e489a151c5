/*
 * Looks a region row's record up with shownAt and picks one field by role; a missing record or an
 * unknown role gives an empty value.
 */
#include "ui/models/region_list_model.h"

QVariant RegionListModel::data(const QModelIndex& index, int role) const
{
    const Region* r = shownAt(index.row());
    if (!r)
        return {};
    switch (role) {
    case CodeRole: return r->regionCode;
    case NameRole: return r->regionName;
    default: return {};
    }
}

QHash<int, QByteArray> RegionListModel::roleNames() const { return {{CodeRole, "code"}, {NameRole, "name"}}; }
