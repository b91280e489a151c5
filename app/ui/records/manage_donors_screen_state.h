#pragma once

#include "books/search_index.h"
#include "ui/framework/form_state.h"
#include "ui/framework/screen_state.h"
#include "ui/models/donor_list_model.h"

#include <optional>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The donors screen: the searched donors table, the count, the add/edit
// dialog (fields "code", "name", "familyName", "phone", "email", "address",
// "regionCode"; "" for no region) with its region choices, and the delete.
class ManageDonorsScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractListModel* donors READ donorsModel CONSTANT)
    Q_PROPERTY(FormState* form READ form CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY listChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY listChanged)
    Q_PROPERTY(QStringList regionNames READ regionNames NOTIFY regionChoicesChanged)
    Q_PROPERTY(QStringList regionCodes READ regionCodes NOTIFY regionChoicesChanged)
public:
    explicit ManageDonorsScreenState(QObject* parent = nullptr);

    DonorListModel& donors() { return m_donors; }
    QAbstractListModel* donorsModel() { return &m_donors; }
    FormState* form() { return &m_form; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    QString countText() const;
    QString emptyText() const;
    // The region drop-down: "-- None --" (code "") first, then the regions in stored order.
    QStringList regionNames() const { return m_regionNames; }
    QStringList regionCodes() const { return m_regionCodes; }

    void load() override;
    Q_INVOKABLE void applyFilter();
    Q_INVOKABLE void openForm(int row = -1); // -1: a new donor
    Q_INVOKABLE void save();
    Q_INVOKABLE void deleteItem(int row);

    QCoro::Task<> loadAsync();
    QCoro::Task<> openFormAsync(std::optional<Donor> donor);
    QCoro::Task<> saveAsync();
    QCoro::Task<> deleteAsync(Donor donor);

signals:
    void searchTextChanged();
    void listChanged();
    void regionChoicesChanged();

private:
    void retranslate() override { emit listChanged(); }
    DonorListModel m_donors;
    SearchIndex m_search{3};
    FormState m_form;
    QString m_searchText;
    QStringList m_regionNames;
    QStringList m_regionCodes;
    std::optional<Donor> m_editing;
};
