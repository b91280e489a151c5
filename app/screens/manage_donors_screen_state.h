#pragma once

#include "donor_list_model.h"
#include "form_state.h"
#include "screen_state.h"
#include "search_index.h"

#include <optional>
#include <QVariantList>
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
    Q_PROPERTY(QVariantList regionChoices READ regionChoices NOTIFY regionChoicesChanged)
public:
    explicit ManageDonorsScreenState(QObject* parent = nullptr);

    DonorListModel& donors() { return m_donors; }
    QAbstractListModel* donorsModel() { return &m_donors; }
    FormState* form() { return &m_form; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    QString countText() const;
    QString emptyText() const;
    // [{name: "-- None --", code: ""}, {name: region name, code: region code}, …]
    QVariantList regionChoices() const { return m_regionChoices; }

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
    DonorListModel m_donors;
    SearchIndex m_search{3};
    FormState m_form;
    QString m_searchText;
    QVariantList m_regionChoices;
    std::optional<Donor> m_editing;
};
