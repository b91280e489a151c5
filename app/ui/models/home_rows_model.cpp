/*
 * Presents a store of vouchers as list rows, either all of them or those of one month. With a
 * month chosen, m_shown holds the ascending positions in m_rows that pass, and a list row is
 * looked up through it. replace() signals differences row by row, during which rowCount() and
 * data() answer from m_view instead of m_rows; reset() and showMonth() redraw the whole list.
 * Whatever changes m_rows or m_month must also bring m_shown up to date before the views read
 * again.
 */
#include "ui/models/home_rows_model.h"

#include "ui/models/row_print.h"

#include <algorithm>
#include <QStringList>
#include <utility>

HomeRowsModel::HomeRowsModel(QObject* parent) : RowChangingModel(parent) {}

int HomeRowsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_changing ? int(m_view.size()) : shownCount();
}

// Head Rent with no description and the remark March gives "Rent | March".
QString HomeRowsModel::detailsLine(const QString& headName, const QString& computedDesc, const OptText& remarks)
{
    QStringList parts{headName};
    if (!computedDesc.isEmpty())
        parts << computedDesc;
    if (remarks && !remarks->isEmpty())
        parts << *remarks;
    return parts.join(QStringLiteral(" | "));
}

QVariant HomeRowsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HomeRowRef ref = at(index.row());
    const HomeRows& rows = *ref.rows;
    const size_t row = ref.row;
    switch (role) {
    case IsIncomeRole: return rows.isIncome(row);
    case TypeTextRole:
        return rows.isIncome(row) ? tr("Income") : tr("Expense");
    case DateVoucherRole: return rows.transactionDate(row) + QStringLiteral("  |  ") + rows.voucherNo(row);
    case DetailsRole: return detailsLine(rows.head(row).headName, rows.computedDescription(row), rows.remarks(row));
    case AmountTextRole: return m_settings.formatCurrency(rows.amount(row));
    // Goes by the place in the list, not in the store, so the stripes stay regular under a month
    // filter.
    case AlternateRole: return index.row() % 2 == 0;
    case PrintKindRole: return printKindName(rows, row);
    default: return {};
    }
}

QHash<int, QByteArray> HomeRowsModel::roleNames() const
{
    return {{IsIncomeRole, "isIncome"},         {TypeTextRole, "typeText"},
            {DateVoucherRole, "dateVoucher"},   {DetailsRole, "details"},
            {AmountTextRole, "amountText"},     {AlternateRole, "alternate"},
            {PrintKindRole, "printKind"}};
}

void HomeRowsModel::replace(HomeRows rows)
{
    // This asks about the loaded rows; a month filter that hides all of them does not lead to a
    // reset.
    if (rows.isEmpty() || m_rows.isEmpty()) // nothing to match: a reset, without a list of a million references
        return reset(std::move(rows));
    const int before = shownCount();
    // The views keep reading the previous rows until the changes reach them.
    const HomeRows previous = std::exchange(m_rows, std::move(rows));
    // m_shown still holds positions in the previous rows here, so this must come before
    // applyMonth() rebuilds it for the new ones. The references point into the local store, which
    // has to live until changeRows() is done.
    m_view = shownRefs(previous);
    applyMonth();
    m_changing = true;
    changeRows(
        m_view, shownRefs(m_rows), [](const HomeRowRef& r) { return r.key(); },
        [](const HomeRowRef& a, const HomeRowRef& b) { return a.showsTheSame(b); }, {AlternateRole});
    m_changing = false;
    m_view.clear();
    // Gives back the memory of the references, which are needed only during a reload.
    m_view.squeeze();
    if (shownCount() != before)
        emit countChanged();
}

void HomeRowsModel::insertNewest(const HomeRows::Newest& newest)
{
    int shownRow = int(newest.row);
    bool shown = true;
    if (m_filtered) {
        // The first shown position at or after the new one marks the list row: with m_shown {2, 5,
        // 9} and new position 5 that is row 1.
        shownRow = int(std::lower_bound(m_shown.begin(), m_shown.end(), newest.row) - m_shown.begin());
        shown = inMonth(newest.one.transactionDate(0));
    }
    if (shown)
        beginInsertRows({}, shownRow, shownRow);
    m_rows.insert(newest);
    // The positions behind the new row move down by one even when the month hides it. In the
    // example {2, 5, 9} becomes {2, 6, 10}, then {2, 5, 6, 10} if the row is shown.
    if (m_filtered) {
        for (auto later = m_shown.begin() + shownRow; later != m_shown.end(); ++later)
            ++*later;
        if (shown)
            m_shown.insert(m_shown.begin() + shownRow, newest.row);
    }
    if (!shown)
        return;
    endInsertRows();
    if (shownRow + 1 < shownCount()) // the rows below swap their shading
        emit dataChanged(index(shownRow + 1), index(shownCount() - 1), {AlternateRole});
    emit countChanged();
}

// The chosen month is kept and applied to the new rows inside the reset, so views don't read old
// positions against the new store.
void HomeRowsModel::reset(HomeRows rows)
{
    const int before = shownCount();
    beginResetModel();
    m_rows = std::move(rows);
    applyMonth();
    endResetModel();
    if (shownCount() != before)
        emit countChanged();
}

void HomeRowsModel::showMonth(QDate month)
{
    // Any two days of a month become the same date here, so choosing 17 March after 3 March of the
    // same year changes nothing.
    const QDate first = month.isValid() ? QDate(month.year(), month.month(), 1) : QDate();
    if (first == m_month)
        return;
    const int before = shownCount();
    beginResetModel();
    m_month = first;
    applyMonth();
    endResetModel();
    if (shownCount() != before)
        emit countChanged();
}

void HomeRowsModel::applyMonth()
{
    m_filtered = m_month.isValid();
    m_shown.clear();
    if (!m_filtered)
        return;
    // Each distinct date is matched once.
    const QList<QString>& dates = m_rows.dates();
    std::vector<bool> datesInMonth(size_t(dates.size()));
    for (qsizetype d = 0; d < dates.size(); ++d)
        datesInMonth[size_t(d)] = inMonth(dates[d]);
    // Going through the store in order keeps m_shown ascending, which the binary search in
    // insertNewest() relies on.
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (datesInMonth[size_t(m_rows.dateIndex(i))])
            m_shown.push_back(i);
}

bool HomeRowsModel::inMonth(const QString& date) const
{
    return date.startsWith(m_month.toString(QStringLiteral("yyyy-MM")));
}

QList<HomeRowRef> HomeRowsModel::shownRefs(const HomeRows& rows) const
{
    if (!m_filtered)
        return homeRowRefs(rows);
    QList<HomeRowRef> refs;
    refs.reserve(qsizetype(m_shown.size()));
    for (size_t i : m_shown)
        refs.append(HomeRowRef{&rows, i});
    return refs;
}

void HomeRowsModel::setSettings(const GlobalSettings& settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    // Amounts are the only row texts made with the settings, so the other roles need no redraw.
    if (shownCount() > 0)
        emit dataChanged(index(0), index(shownCount() - 1), {AmountTextRole});
}
