#pragma once

#include "books/search_index.h"
#include "database/head_natures.h"
#include "ui/framework/form_state.h"
#include "ui/framework/screen_state.h"
#include "ui/models/head_list_model.h"

#include <optional>
#include <QHash>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The account heads screen: the searched heads in their two sections, the
// count, the add/edit dialog (fields "name", "parent", "category", "type",
// "sequence") and the delete that is refused while vouchers use the head.
class ManageAccountHeadsScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractListModel* heads READ headsModel CONSTANT)
    Q_PROPERTY(FormState* form READ form CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY listChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY listChanged)
    Q_PROPERTY(bool noHeads READ noHeads NOTIFY listChanged)
public:
    explicit ManageAccountHeadsScreenState(QObject* parent = nullptr);

    HeadListModel& heads() { return m_heads; }
    QAbstractListModel* headsModel() { return &m_heads; }
    FormState* form() { return &m_form; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    QString countText() const;
    QString emptyText() const;
    bool noHeads() const { return m_heads.records().isEmpty(); }
    // The heads matching the search, of every category, in load order.
    const QList<qsizetype>& filteredHeads() const { return m_filtered; }

    void load() override;
    Q_INVOKABLE void applyFilter();
    Q_INVOKABLE void openForm(int row = -1); // -1: a new head
    Q_INVOKABLE void save();
    Q_INVOKABLE void deleteItem(int row);
    // The natures a head of `category` may have, as stored, and as the form's choice shows them.
    Q_INVOKABLE QStringList natureChoices(const QString& category) const;
    Q_INVOKABLE QStringList natureLabels(const QString& category) const;

    QCoro::Task<> loadAsync();
    QCoro::Task<> saveAsync();
    QCoro::Task<> deleteAsync(AccountHead head);

signals:
    void searchTextChanged();
    void listChanged();

private:
    void retranslate() override
    {
        m_heads.retranslate();
        emit listChanged();
    }
    HeadListModel m_heads;
    SearchIndex m_search{4};
    QList<qsizetype> m_filtered;
    FormState m_form;
    QString m_searchText;
    std::optional<AccountHead> m_editing;
    QHash<QString, HeadNature> m_natures; // of the loaded heads
};
