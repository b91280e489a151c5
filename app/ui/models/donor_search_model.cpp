/*
 * Filters a list of donors by a search text for a view. The donors stay whole in m_donors while
 * m_shown holds the positions of the matches, and data() and donorAt() reach a donor through it.
 * Both setters end in applyFilter(), since the positions fit only the donors and the text they
 * were built from.
 */
#include "ui/models/donor_search_model.h"

DonorSearchModel::DonorSearchModel(QObject* parent) : QAbstractListModel(parent) {}

int DonorSearchModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

QVariant DonorSearchModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Donor& donor = m_donors.at(m_shown.at(index.row()));
    switch (role) {
    case DonorCodeRole: return QString::number(donor.donorCode);
    case DonorNameRole: return donor.donorName;
    case FamilyNameRole: return donor.donorFamilyName.value_or(QString());
    default: return {};
    }
}

QHash<int, QByteArray> DonorSearchModel::roleNames() const
{
    return {{DonorCodeRole, "donorCode"}, {DonorNameRole, "donorName"}, {FamilyNameRole, "familyName"}};
}

void DonorSearchModel::setDonors(QList<Donor> donors)
{
    m_donors = std::move(donors);
    m_text.clear();
    emit searchTextChanged();
    applyFilter();
}

void DonorSearchModel::setSearchText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit searchTextChanged();
    applyFilter();
}

// The row counts in the filtered list: with m_shown {3, 8}, row 1 gives donor 8 and row 2 gives
// nothing.
std::optional<Donor> DonorSearchModel::donorAt(int row) const
{
    if (row < 0 || row >= m_shown.size())
        return std::nullopt;
    return m_donors.at(m_shown.at(row));
}

void DonorSearchModel::applyFilter()
{
    const QString lower = m_text.toLower();
    beginResetModel();
    m_shown.clear();
    for (qsizetype i = 0; i < m_donors.size(); ++i) {
        const Donor& d = m_donors.at(i);
        // An empty text is contained in every name and so shows all donors. The family name is not
        // searched.
        if (d.donorName.toLower().contains(lower) || QString::number(d.donorCode).contains(m_text))
            m_shown.append(i);
    }
    endResetModel();
}
