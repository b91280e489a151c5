#pragma once

#include "database/records.h"
#include "ui/framework/record_list_model.h"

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

    // The `matching` records (indexes, in order), split into the two sections;
    // heads of another category are not shown.
    void replaceMatching(QList<AccountHead> records, const QList<qsizetype>& matching);
    void showMatching(const QList<qsizetype>& matching);

    void retranslate() { retranslateRoles({ParentLineRole, TypeRole, SequenceRole}); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const AccountHead& record) const override { return record.id; }
    QList<int> positionalRoles() const override { return {SectionRole, ShadedRole}; }

private:
    QList<qsizetype> sections(const QList<qsizetype>& matching);

    qsizetype m_incomeRows = 0;
};
