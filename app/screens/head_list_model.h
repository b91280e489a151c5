#pragma once

#include "record_list_model.h"
#include "records.h"

// The account head tiles in two sections: the income heads first, then the
// expense heads, each in the filtered order.
class HeadListModel : public RecordListModel<AccountHead> {
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        ParentLineRole,  // "Parent: …"
        TypeRole,
        PersonalRole,    // teal badge
        SequenceRole,    // "seq: 3"
        IncomeRole,      // green dot
        SectionRole,     // "INCOME" / "EXPENSE"
        ShadedRole,      // even position within its section
    };
    using RecordListModel::RecordListModel;

    void showSections(const QList<qsizetype>& income, const QList<qsizetype>& expense);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    qsizetype m_incomeRows = 0;
};
