#pragma once

#include "books/month_totals.h"
#include "settings/global_settings.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The home chart's months: two bars and a point of the running balance
// each, on one scale from the lowest balance (or zero) to the highest
// figure. Levels are fractions of the chart's height, from its foot, so QML
// only multiplies them by its size; texts follow the current settings.
class MonthChartModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeScreenState")
    Q_PROPERTY(int count READ count NOTIFY monthsChanged)
    Q_PROPERTY(double zeroLevel READ zeroLevel NOTIFY monthsChanged)
    Q_PROPERTY(QList<qreal> balanceLevels READ balanceLevels NOTIFY monthsChanged)
    Q_PROPERTY(QString topText READ topText NOTIFY monthsChanged)       // the amount at the chart's top
    Q_PROPERTY(QString description READ description NOTIFY monthsChanged) // every month, for screen readers
    Q_PROPERTY(QStringList monthTexts READ monthTexts NOTIFY monthTextsChanged) // a save leaves them
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedChanged) // -1: none
public:
    enum Role {
        MonthTextRole = Qt::UserRole + 1, // in the style of the date format: 04/2026, Apr-2026
        IncomeLevelRole,
        ExpenseLevelRole,
        BalanceLevelRole,
        BalanceShownRole, // up to the last month with a voucher: the months after it have no balance of their own yet
        IncomeTextRole,
        ExpenseTextRole,
        BalanceTextRole,
        SummaryRole,  // "Income ₹…, expense ₹…, balance ₹…"
        SelectedRole, // the month the list is filtered to
    };

    explicit MonthChartModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A reload's months: the same months change in place, others replace them.
    void setMonths(QList<MonthTotal> months);
    void setSettings(const GlobalSettings& settings);
    void setSelected(QDate month); // invalid: none
    void retranslate(); // the summaries are made again in the interface's language
    const QList<MonthTotal>& months() const { return m_months; }

    int count() const { return int(m_months.size()); }
    double zeroLevel() const;
    QList<qreal> balanceLevels() const; // up to the last month with a voucher
    QString topText() const;
    QString description() const;
    QString summary(const MonthTotal& month) const;
    QStringList monthTexts() const;
    int selectedRow() const;
    // The texts of one month (monthText, incomeText, expenseText, balanceText), for the tip under the mouse.
    Q_INVOKABLE QVariantMap monthAt(int row) const;

signals:
    void monthsChanged();
    void monthTextsChanged();
    void selectedChanged();

private:
    double level(double amount) const; // above the foot, as a fraction of the scale
    void rescale();                     // from the lowest balance (or zero) to the highest figure
    void changeAll(const QList<int>& roles = {});

    QList<MonthTotal> m_months;
    GlobalSettings m_settings;
    QDate m_selected;
    double m_top = 1, m_bottom = 0;
    qsizetype m_booked = 0; // the months up to the last with a voucher
};
