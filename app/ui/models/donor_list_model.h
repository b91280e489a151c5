#pragma once

#include "database/records.h"
#include "ui/framework/record_list_model.h"

// The donors table. Absent values are empty texts; the page draws them as a grey "–".
class DonorListModel : public RecordListModel<Donor> {
    Q_OBJECT
public:
    enum Role { CodeRole = Qt::UserRole + 1, NameRole, FamilyNameRole, PhoneRole, RegionRole };
    using RecordListModel::RecordListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const Donor& record) const override { return record.id; }
};
