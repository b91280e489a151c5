/*
 * Orders account heads for a tiled view, with the income heads ahead of the expense heads. Both
 * ways of showing heads pass the filtered indexes through sections(), which also notes where the
 * expense heads begin, and hand the result to show(). data() then tells a row's section from its
 * position alone, so m_incomeRows must fit the order last shown.
 */
#include "ui/models/head_list_model.h"

#include "ui/framework/stored_words.h"

// Indexes {4, 1, 7}, where 1 is an income head and the others are expense heads, give {1, 4, 7}
// and m_incomeRows 1.
QList<qsizetype> HeadListModel::sections(const QList<qsizetype>& matching)
{
    QList<qsizetype> income, expense;
    for (qsizetype i : matching) {
        const QString& category = records().at(i).category;
        if (category == QStringLiteral("Income"))
            income << i;
        else if (category == QStringLiteral("Expense"))
            expense << i;
    }
    m_incomeRows = income.size();
    return income + expense;
}

void HeadListModel::replaceMatching(QList<AccountHead> records, const QList<qsizetype>& matching)
{
    // The sections are taken from the new records, then the shown rows change to them.
    const QList<AccountHead> previous = swapRecords(std::move(records));
    show(sections(matching));
}

void HeadListModel::showMatching(const QList<qsizetype>& matching) { show(sections(matching)); }

QVariant HeadListModel::data(const QModelIndex& index, int role) const
{
    const AccountHead* h = shownAt(index.row());
    if (!h)
        return {};
    const bool inIncomeSection = index.row() < m_incomeRows;
    switch (role) {
    case NameRole: return h->headName;
    case ParentLineRole:
        // A head without a parent is named as its own parent.
        return tr("Parent: %1").arg(h->parentHead.isEmpty() ? h->headName : h->parentHead);
    case TypeRole:
        return headTypeText(h->headType);
    case PersonalRole: return h->headType == QStringLiteral("Personal");
    case SequenceRole:
        return tr("seq: %1").arg(h->sequence);
    case IncomeRole: return h->category == QStringLiteral("Income");
    case SectionRole: return inIncomeSection ? QStringLiteral("INCOME") : QStringLiteral("EXPENSE");
    // Shading restarts with the expense section: after 3 income rows, row 3 counts as 0 and is
    // shaded although row 2 is too.
    case ShadedRole: return (inIncomeSection ? index.row() : index.row() - m_incomeRows) % 2 == 0;
    default: return {};
    }
}

QHash<int, QByteArray> HeadListModel::roleNames() const
{
    return {{NameRole, "headName"}, {ParentLineRole, "parentLine"}, {TypeRole, "headType"},
            {PersonalRole, "personal"}, {SequenceRole, "sequenceText"}, {IncomeRole, "income"},
            {SectionRole, "section"}, {ShadedRole, "shaded"}};
}
