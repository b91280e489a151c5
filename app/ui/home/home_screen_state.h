#pragma once

#include "ui/framework/screen_state.h"
#include "ui/home/entry_form_state.h"
#include "ui/models/home_rows_model.h"
#include "ui/models/month_chart_model.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

class Database;

// The home screen's state: the mode and period bars, the balance, the
// voucher list and navigation with its reload rules; the entry form beside
// them is its own state (`entry`). QML binds to the properties and calls the
// Q_INVOKABLE actions; the actions start the screen's operations, which ask
// the user through the screen's services.
class HomeScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString orgName READ orgName NOTIFY settingsChanged)
    Q_PROPERTY(bool actualMode READ actualMode NOTIFY modeChanged)
    Q_PROPERTY(QString periodStartText READ periodStartText NOTIFY settingsChanged)
    Q_PROPERTY(QString periodEndText READ periodEndText NOTIFY settingsChanged)

    Q_PROPERTY(double totalIncome READ totalIncome NOTIFY totalsChanged)
    Q_PROPERTY(double totalExpense READ totalExpense NOTIFY totalsChanged)
    Q_PROPERTY(double balance READ balance NOTIFY totalsChanged)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY totalsChanged)
    Q_PROPERTY(QString expenseText READ expenseText NOTIFY totalsChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY totalsChanged)
    Q_PROPERTY(HomeRowsModel* rows READ rows CONSTANT)
    // The chart of the period's months; a month chosen there filters the list.
    Q_PROPERTY(MonthChartModel* months READ months CONSTANT)
    Q_PROPERTY(bool chartCollapsed READ chartCollapsed WRITE setChartCollapsed NOTIFY chartCollapsedChanged)
    Q_PROPERTY(QString monthFilterText READ monthFilterText NOTIFY monthFilterChanged) // empty: the whole period

    Q_PROPERTY(EntryFormState* entry READ entry CONSTANT)

public:
    explicit HomeScreenState(QObject* parent = nullptr);
    ~HomeScreenState() override;

    void load() override { reload(); } // the first reload, right after the first frame is built

    // Actions for QML; each starts its operation and returns at once.
    Q_INVOKABLE void navigate(const QString& key);
    Q_INVOKABLE void returned(); // the home screen is shown again after another screen closed
    Q_INVOKABLE void reload();
    Q_INVOKABLE void switchDatabase();      // the mode bar
    Q_INVOKABLE void pickPeriodStart();     // the period bar's pills
    Q_INVOKABLE void pickPeriodEnd();
    // "Add" of the add-head dialog: false (dialog stays) for a blank name;
    // headAdded() follows once the head is stored.
    Q_INVOKABLE bool addHead(const QString& name, const QString& category);
    Q_INVOKABLE void openDonorsScreen();
    // "Receipt" or "Voucher" of a row: its receipt or payment voucher in the preview.
    Q_INVOKABLE void printRow(int row);
    // A month of the chart: the list shows only its vouchers; the totals stay the period's.
    Q_INVOKABLE void showMonth(int chartRow);
    Q_INVOKABLE void showWholePeriod(); // the chip's remove

    QString orgName() const;
    bool actualMode() const;
    QString periodStartText() const;
    QString periodEndText() const;

    double totalIncome() const { return m_totalIncome; }
    double totalExpense() const { return m_totalExpense; }
    double balance() const { return m_balance; }
    QString incomeText() const;
    QString expenseText() const;
    QString balanceText() const;
    HomeRowsModel* rows() { return &m_rows; }
    MonthChartModel* months() { return &m_months; }
    bool chartCollapsed() const { return m_chartCollapsed; }
    void setChartCollapsed(bool collapsed); // remembered in the preferences
    QString monthFilterText() const;
    EntryFormState* entry() { return &m_entry; }

signals:
    void totalsChanged();
    void reloaded();          // a reload has put its results into the state
    void headAdded();         // close the add-head dialog
    void chartCollapsedChanged();
    void monthFilterChanged();

private:
    friend struct HomeScreenStateProbe; // tests drive the operations below

    // `anew`: another period or database, so the list is replaced rather than changed row by row.
    QCoro::Task<> refreshDatabaseState(bool anew = false);
    // After the form's save: the voucher joins the list without the period read anew.
    QCoro::Task<> showSavedVoucher(QString id);
    QCoro::Task<> switchMode();
    QCoro::Task<> pickPeriodDate(bool start);
    QCoro::Task<> periodChanged(QDateTime start, QDateTime end);
    QCoro::Task<> addAccountHead(QString name, QString category);

    void attached() override;
    void retranslate() override
    {
        m_rows.retranslate();
        m_months.retranslate();
    }
    void onDatabaseChanged(Database* previous, Database* next);
    void filterMonth(QDate month);
    void sumLoadedRows(); // the totals and the months of the rows as they stand

    EntryFormState m_entry;
    HomeRowsModel m_rows;
    MonthChartModel m_months;
    bool m_chartCollapsed = false;
    double m_totalIncome = 0, m_totalExpense = 0, m_balance = 0;
    bool m_reloadOnReturn = false;
};
