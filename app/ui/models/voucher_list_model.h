#pragma once

#include "books/home_rows.h"
#include "ui/framework/row_changes.h"

#include <memory>
#include <optional>

// The vouchers table: the loaded rows, of which a chosen subset is shown
// (the filtered rows). New rows or a new filter change the shown rows one by
// one, matched by voucher id (an edit or a delete changes one row; the view
// keeps its place). The amount column is "₹" and the whole amount, whatever
// the settings say.
class VoucherListModel : public RowChangingModel {
    Q_OBJECT
public:
    enum Role {
        IncomeRole = Qt::UserRole + 1,
        DateRole,
        VoucherNoRole,
        HeadNameRole,
        DescriptionRole,
        AmountRole,
        DonorRole,     // the code, "?" or ""
        DonorKindRole, // "none", "known", "missing"
        LedgerRefRole, // "" when absent
        PrintKindRole, // "receipt", "voucher" or "": which print the row offers
    };
    using RowChangingModel::RowChangingModel;

    // "₹1235" for 1234.5: halves away from zero, no grouping.
    static QString amountText(double amount);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_shown.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // New rows and those of them to show (indexes into `rows`, in display order).
    void replace(std::shared_ptr<const HomeRows> rows, const QList<qsizetype>& shown);
    void replace(HomeRows rows, const QList<qsizetype>& shown)
    {
        replace(std::make_shared<const HomeRows>(std::move(rows)), shown);
    }
    // Another choice of the current rows, ascending as a filter gives them.
    void show(const QList<qsizetype>& shown);

    const HomeRows& rows() const { return *m_rows; }
    qsizetype shownCount() const { return m_shown.size(); }
    // The index into rows() of the row shown at `row`, or nothing when there is none.
    std::optional<size_t> shownAt(int row) const;

private:
    // While a reload's changes are signalled, the views still see some rows
    // of the previous rows: their indexes carry this flag.
    static constexpr qsizetype previousFlag = qsizetype(1) << 62;
    const HomeRows& rowsOf(qsizetype shown) const { return shown & previousFlag ? *m_previous : *m_rows; }
    static size_t rowOf(qsizetype shown) { return size_t(shown & ~previousFlag); }
    void change(QList<qsizetype> shown);

    std::shared_ptr<const HomeRows> m_rows = std::make_shared<const HomeRows>(); // shared with the search's making
    const HomeRows* m_previous = nullptr;
    QList<qsizetype> m_shown; // indexes into m_rows at rest
};
