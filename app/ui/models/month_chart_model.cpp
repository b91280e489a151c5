/*
 * Turns monthly totals into bar heights, balance positions and texts for a chart. rescale()
 * derives the scale and the number of booked months from m_months, so it must run after each
 * change of the months and before views read them. level() maps an amount onto that scale, with 0
 * at the foot and 1 at the top. setMonths() resets the model when the months themselves differ and
 * otherwise signals the rows whose figures changed, while new settings, a selection or a new
 * language refresh only the roles they affect.
 */
#include "ui/models/month_chart_model.h"

#include <algorithm>

MonthChartModel::MonthChartModel(QObject* parent) : QAbstractListModel(parent) {}

int MonthChartModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant MonthChartModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MonthTotal& m = m_months[index.row()];
    switch (role) {
    case MonthTextRole: return m_settings.formatMonth(m.month);
    // Income and expense are heights measured from the zero line, while the balance below is a
    // position measured from the foot. With top 300 and bottom -100 zero lies at 0.25, so an
    // income of 300 gives 0.75 and a balance of 300 gives 1.
    case IncomeLevelRole: return level(m.income) - zeroLevel();
    case ExpenseLevelRole: return level(m.expense) - zeroLevel();
    case BalanceLevelRole: return level(m.balance);
    // Months after the last booked one would only repeat its balance, so they get no dot.
    case BalanceShownRole: return index.row() < m_booked;
    case IncomeTextRole: return m_settings.formatCurrency(m.income);
    case ExpenseTextRole: return m_settings.formatCurrency(m.expense);
    case BalanceTextRole: return m_settings.formatCurrency(m.balance);
    case SummaryRole: return summary(m);
    case SelectedRole: return m.month == m_selected;
    default: return {};
    }
}

QHash<int, QByteArray> MonthChartModel::roleNames() const
{
    return {{MonthTextRole, "monthText"},       {IncomeLevelRole, "incomeLevel"},
            {ExpenseLevelRole, "expenseLevel"}, {BalanceLevelRole, "balanceLevel"},
            {IncomeTextRole, "incomeText"},     {ExpenseTextRole, "expenseText"},
            {BalanceTextRole, "balanceText"},   {SummaryRole, "summary"},
            {BalanceShownRole, "balanceShown"}, {SelectedRole, "selected"}};
}

void MonthChartModel::setMonths(QList<MonthTotal> months)
{
    if (months == m_months)
        return;
    const bool sameMonths = months.size() == m_months.size() &&
                            std::equal(months.cbegin(), months.cend(), m_months.cbegin(),
                                       [](const MonthTotal& a, const MonthTotal& b) { return a.month == b.month; });
    if (!sameMonths) {
        beginResetModel();
        m_months = std::move(months);
        rescale();
        endResetModel();
        emit monthsChanged();
        emit monthTextsChanged();
        // The selected month is kept, but its row may have moved or gone with the new list.
        emit selectedChanged();
        return;
    }
    // A save: the bars grow in place, a tooltip stays open. It changes one
    // month's figures and the balances after it; of a century of months only
    // those are told, unless the scale moved.
    const qsizetype oldBooked = m_booked;
    // Taken before rescale() overwrites them, to tell whether the scale moved.
    const double oldTop = m_top, oldBottom = m_bottom;
    qsizetype first = 0;
    // Both searches stop inside the list: the lists are equally long and known to differ, so at
    // least one month is unequal.
    while (months[first] == m_months[first])
        ++first;
    qsizetype last = months.size() - 1;
    while (months[last] == m_months[last])
        --last;
    m_months = std::move(months);
    rescale();
    // A dot shows up to the last month booked: a month booked after it shows those between.
    first = std::min(first, std::min(oldBooked, m_booked));
    static const QList<int> figures = {IncomeLevelRole, ExpenseLevelRole, BalanceLevelRole, BalanceShownRole,
                                       IncomeTextRole,  ExpenseTextRole,  BalanceTextRole,  SummaryRole};
    // A moved scale changes the levels of every row, even of months with the same figures; the
    // texts change only between first and last.
    if (m_top != oldTop || m_bottom != oldBottom) {
        changeAll({IncomeLevelRole, ExpenseLevelRole, BalanceLevelRole});
        emit dataChanged(index(int(first)), index(int(last)),
                         {BalanceShownRole, IncomeTextRole, ExpenseTextRole, BalanceTextRole, SummaryRole});
    } else {
        emit dataChanged(index(int(first)), index(int(last)), figures);
    }
    emit monthsChanged();
}

// Both ends start at zero, so the zero line is always within the scale. Only balances can pull the
// bottom below it.
void MonthChartModel::rescale()
{
    m_top = 0;
    m_bottom = 0;
    for (const MonthTotal& m : m_months) {
        m_top = std::max({m_top, m.income, m.expense, m.balance});
        m_bottom = std::min(m_bottom, m.balance);
    }
    // Without this level() would divide by zero when all figures are zero; the scale then runs
    // from 0 to 1.
    if (m_top - m_bottom <= 0)
        m_top = m_bottom + 1; // an empty chart keeps its foot at zero
    // Only empty months at the end are dropped: incomes of 50, 0, 20, 0, 0 without expenses give
    // 3, as the gap in the middle counts.
    m_booked = m_months.size();
    while (m_booked > 0 && m_months[m_booked - 1].income == 0 && m_months[m_booked - 1].expense == 0)
        --m_booked;
}

void MonthChartModel::setSettings(const GlobalSettings& settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    // The levels depend on amounts alone and stay as they are.
    changeAll({MonthTextRole, IncomeTextRole, ExpenseTextRole, BalanceTextRole, SummaryRole});
    emit monthsChanged();
    emit monthTextsChanged();
}

void MonthChartModel::setSelected(QDate month)
{
    if (month == m_selected)
        return;
    m_selected = month;
    // Every row is told, which covers both the month that loses the mark and the one that gains
    // it.
    changeAll({SelectedRole});
    emit selectedChanged();
}

double MonthChartModel::level(double amount) const { return (amount - m_bottom) / (m_top - m_bottom); }

double MonthChartModel::zeroLevel() const { return level(0); }

// The line of balances ends with the last booked month, like the dots, so the list can be shorter
// than the months.
QList<qreal> MonthChartModel::balanceLevels() const
{
    QList<qreal> levels;
    levels.reserve(m_booked);
    for (qsizetype i = 0; i < m_booked; ++i)
        levels << level(m_months[i].balance);
    return levels;
}

QString MonthChartModel::topText() const { return m_months.isEmpty() ? QString() : m_settings.formatCurrency(m_top); }

QString MonthChartModel::summary(const MonthTotal& m) const
{
    return tr("Income %1, expense %2, balance %3")
        .arg(m_settings.formatCurrency(m.income), m_settings.formatCurrency(m.expense),
            m_settings.formatCurrency(m.balance));
}

void MonthChartModel::retranslate()
{
    // The summary is the only row text that goes through tr().
    changeAll({SummaryRole});
    emit monthsChanged();
}

QString MonthChartModel::description() const
{
    QStringList months;
    for (const MonthTotal& m : m_months)
        months << m_settings.formatMonth(m.month) + QStringLiteral(": ") + summary(m);
    return months.join(QStringLiteral(". "));
}

QStringList MonthChartModel::monthTexts() const
{
    QStringList texts;
    texts.reserve(m_months.size());
    for (const MonthTotal& m : m_months)
        texts << m_settings.formatMonth(m.month);
    return texts;
}

// The selection is a date and need not be among the months; -1 then says that no row has it.
int MonthChartModel::selectedRow() const
{
    const auto at = std::find_if(m_months.cbegin(), m_months.cend(),
                                 [this](const MonthTotal& m) { return m.month == m_selected; });
    return at == m_months.cend() ? -1 : int(at - m_months.cbegin());
}

// A row outside the list yields an invalid index and so an empty map. The texts come from data(),
// so they agree with what the rows show.
QVariantMap MonthChartModel::monthAt(int row) const
{
    const QModelIndex month = index(row);
    if (!month.isValid())
        return {};
    return {{QStringLiteral("monthText"), data(month, MonthTextRole)},
            {QStringLiteral("incomeText"), data(month, IncomeTextRole)},
            {QStringLiteral("expenseText"), data(month, ExpenseTextRole)},
            {QStringLiteral("balanceText"), data(month, BalanceTextRole)}};
}

void MonthChartModel::changeAll(const QList<int>& roles)
{
    // An empty model has no first or last row to name in the signal.
    if (!m_months.isEmpty())
        emit dataChanged(index(0), index(int(m_months.size()) - 1), roles);
}
