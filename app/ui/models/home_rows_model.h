#pragma once

#include "books/home_rows.h"
#include "settings/global_settings.h"

#include "ui/framework/row_changes.h"
#include "ui/models/home_row_ref.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The home list: one entry per voucher of the period, or of one month of it
// while a month is chosen. A reload after a save, an edit or a delete
// changes the rows that changed (the list keeps its place); another period
// or database replaces them all. Amounts are formatted with the current
// settings when shown.
class HomeRowsModel : public RowChangingModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeScreenState")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        IsIncomeRole = Qt::UserRole + 1,
        TypeTextRole,   // "Income" / "Expense"
        DateVoucherRole, // "{transactionDate}  |  {voucherNo}"
        DetailsRole,    // head name | computed description | remarks
        AmountTextRole,
        AlternateRole,  // the first, third, … entry: light grey background
        PrintKindRole,  // "receipt", "voucher" or "": which print the row offers
    };

    explicit HomeRowsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    // All loaded rows, also those a month filter hides.
    const HomeRows& rows() const { return m_rows; }
    // The place in rows() of a list row.
    size_t loadedRow(int row) const { return m_filtered ? m_shown[size_t(row)] : size_t(row); }
    // Only the vouchers dated in `month` (any day of it); an invalid date shows all again.
    void showMonth(QDate month);
    QDate month() const { return m_month; }
    // The reloaded rows of the same period and database, matched by voucher id.
    void replace(HomeRows rows);
    // The voucher stored last, put in its place (see HomeRows::prepareNewest()):
    // the list gains a row when the month shown takes it.
    void insertNewest(const HomeRows::Newest& newest);
    // The rows of another period or database.
    void reset(HomeRows rows);
    void clear() { reset({}); }
    void setSettings(const GlobalSettings& settings);
    void retranslate() { retranslateRoles({TypeTextRole}); }

    // The head's name, the computed description and the remarks, the empty ones left out.
    static QString detailsLine(const QString& headName, const QString& computedDesc, const OptText& remarks);

signals:
    void countChanged();

private:
    HomeRowRef at(int row) const { return m_changing ? m_view.at(row) : HomeRowRef{&m_rows, loadedRow(row)}; }
    // The rows of m_rows that the month filter lets through, into m_shown.
    void applyMonth();
    bool inMonth(const QString& date) const; // stored dates begin with "yyyy-MM"
    // The shown rows of `rows` (m_rows, or the rows m_rows held before a reload).
    QList<HomeRowRef> shownRefs(const HomeRows& rows) const;
    int shownCount() const { return m_filtered ? int(m_shown.size()) : int(m_rows.size()); }

    HomeRows m_rows;
    QDate m_month; // the first day of the month shown, or invalid for the whole period
    bool m_filtered = false;
    std::vector<size_t> m_shown;
    // While a reload's changes are signalled: the rows as the views know them so far.
    QList<HomeRowRef> m_view;
    bool m_changing = false;
    GlobalSettings m_settings;
};
