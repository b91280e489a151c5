#pragma once

#include "books/voucher_filter.h"
#include "ui/framework/form_state.h"
#include "ui/framework/screen_state.h"
#include "ui/models/voucher_list_model.h"

#include <optional>
#include <QtQml/qqmlregistration.h>

// The vouchers screen: the period's vouchers narrowed by a text and a date
// search, the edit dialog (fields "date", "voucherNo", "description",
// "remarks", "ledgerRef" and the read-only "lockedLine") and the delete.
class ViewTransactionsScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractListModel* vouchers READ vouchersModel CONSTANT)
    Q_PROPERTY(FormState* form READ form CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchChanged)
    Q_PROPERTY(QString dateSearch READ dateSearch WRITE setDateSearch NOTIFY searchChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY listChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY listChanged)
    Q_PROPERTY(QString periodLine READ periodLine NOTIFY periodLineChanged)
public:
    explicit ViewTransactionsScreenState(QObject* parent = nullptr);

    VoucherListModel& vouchers() { return m_vouchers; }
    QAbstractListModel* vouchersModel() { return &m_vouchers; }
    FormState* form() { return &m_form; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    QString dateSearch() const { return m_dateSearch; }
    void setDateSearch(const QString& text);
    QString countText() const;
    QString emptyText() const;
    QString periodLine() const;

    void load() override;
    Q_INVOKABLE void applyFilter();
    Q_INVOKABLE void openForm(int row);
    Q_INVOKABLE void pickFormDate();
    // The keyboard in the edit dialog: a date typed in the settings' pattern
    // or as yyyy-MM-dd (false and a message for one that cannot be read), + and
    // - on the untouched date, and Escape, which asks before dropping changes.
    Q_INVOKABLE bool commitFormDate(const QString& typed);
    Q_INVOKABLE bool stepFormDateKey(const QString& fieldText, int days);
    Q_INVOKABLE void dismissForm();
    Q_INVOKABLE void save();
    Q_INVOKABLE void deleteItem(int row);
    Q_INVOKABLE void printRow(int row); // that voucher's receipt or payment voucher in the preview

    QCoro::Task<> loadAsync();
    QCoro::Task<> pickFormDateAsync();
    QCoro::Task<> dismissFormAsync();
    QCoro::Task<> saveAsync();
    QCoro::Task<> deleteAsync(Transaction voucher);

signals:
    void searchChanged();
    void listChanged();
    void periodLineChanged();

private:
    void retranslate() override
    {
        emit listChanged();
        emit periodLineChanged();
    }
    VoucherListModel m_vouchers;
    BackgroundVoucherFilter m_filter;
    FormState m_form;
    QString m_searchText;
    QString m_dateSearch;
    std::optional<Transaction> m_editing;
};
