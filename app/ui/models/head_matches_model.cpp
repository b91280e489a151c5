/*
 * Finds the account heads that match a typed query and keeps one of them highlighted. The heads'
 * folded names are computed once, in setHeads(), and compared with the equally folded query each
 * time applyFilter() runs. That rebuilds m_shown, the positions in m_heads by rank, and puts the
 * highlight back on the first match.
 */
#include "ui/models/head_matches_model.h"

HeadMatchesModel::HeadMatchesModel(QObject* parent) : QAbstractListModel(parent) {}

int HeadMatchesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant HeadMatchesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AccountHead& head = m_heads.at(m_shown.at(index.row()));
    switch (role) {
    case NameRole: return head.headName;
    case CategoryRole: return head.category;
    default: return {};
    }
}

QHash<int, QByteArray> HeadMatchesModel::roleNames() const { return {{NameRole, "name"}, {CategoryRole, "category"}}; }

// Names and query must both pass through here, or an accent typed as a separate mark would not
// match its composed letter.
QString HeadMatchesModel::folded(const QString& text)
{
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

void HeadMatchesModel::setHeads(const QList<AccountHead>& heads)
{
    m_heads = heads;
    m_foldedNames.clear();
    m_foldedNames.reserve(m_heads.size());
    for (const AccountHead& head : m_heads)
        m_foldedNames << folded(head.headName);
    applyFilter();
}

void HeadMatchesModel::setQuery(const QString& text)
{
    const QString query = folded(text.trimmed());
    // Compared after trimming and folding, so a trailing space or a change of case keeps the
    // highlight where it is.
    if (query == m_query)
        return;
    m_query = query;
    applyFilter();
}

void HeadMatchesModel::applyFilter()
{
    const int before = count();
    beginResetModel();
    m_shown.clear();
    QList<qsizetype> inside;
    for (qsizetype i = 0; i < m_heads.size(); ++i) {
        // An empty query is found at 0 in every name, which lists all heads in their own order.
        const qsizetype at = m_foldedNames[i].indexOf(m_query);
        if (at == 0)
            m_shown << i;
        else if (at > 0)
            inside << i;
    }
    m_shown << inside;
    endResetModel();
    if (count() != before)
        emit countChanged();
    m_highlighted = -2; // always announce the reset highlight
    setHighlighted(m_shown.isEmpty() ? -1 : 0);
}

// Row -1 means no highlight; rows outside the list are ignored.
void HeadMatchesModel::setHighlighted(int row)
{
    if (row < -1 || row >= count() || row == m_highlighted)
        return;
    m_highlighted = row;
    emit highlightedChanged();
}

void HeadMatchesModel::moveHighlight(int by)
{
    if (m_shown.isEmpty())
        return;
    setHighlighted(std::clamp(m_highlighted + by, 0, count() - 1));
}

std::optional<AccountHead> HeadMatchesModel::highlightedHead() const
{
    // The highlight can lie past the end while applyFilter() is signalling a shorter list.
    if (m_highlighted < 0 || m_highlighted >= count())
        return std::nullopt;
    return m_heads.at(m_shown.at(m_highlighted));
}
