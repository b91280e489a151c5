/*
 * Lists regions for QML, adding to the shared record list only the roles of a row and the field
 * that identifies it.
 */
#pragma once

#include "database/records.h"
#include "ui/framework/record_list_model.h"

// The regions table: code and name per row.
class RegionListModel : public RecordListModel<Region> {
    Q_OBJECT
public:
    enum Role { CodeRole = Qt::UserRole + 1, NameRole };
    using RecordListModel::RecordListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const Region& record) const override { return record.id; }
};
