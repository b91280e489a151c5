/*
 * Declares the state that QML binds to for listing and editing regions. The invokable methods
 * start the matching coroutines, except openForm, which fills the form directly and leaves its
 * choice in m_editing for the save.
 */
#pragma once

#include "ui/framework/form_state.h"
#include "ui/framework/screen_state.h"
#include "ui/models/region_list_model.h"

#include <optional>
#include <QtQml/qqmlregistration.h>

// The regions screen: every region by code, the add/rename dialog
// (fields "code", "name") and the delete.
class ManageRegionsScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractListModel* regions READ regionsModel CONSTANT)
    Q_PROPERTY(FormState* form READ form CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY listChanged)
public:
    explicit ManageRegionsScreenState(QObject* parent = nullptr);

    RegionListModel& regions() { return m_regions; }
    QAbstractListModel* regionsModel() { return &m_regions; }
    FormState* form() { return &m_form; }
    QString emptyText() const;

    void load() override;
    Q_INVOKABLE void openForm(int row = -1); // -1: a new region
    Q_INVOKABLE void save();
    Q_INVOKABLE void deleteItem(int row);

    QCoro::Task<> loadAsync();
    QCoro::Task<> saveAsync();
    QCoro::Task<> deleteAsync(Region region);

signals:
    // Also the notifier of emptyText, so it must follow every change in the number of regions.
    void listChanged();

private:
    // emptyText is translated on each read, so QML has to read it again.
    void retranslate() override { emit listChanged(); }
    RegionListModel m_regions;
    FormState m_form;
    // Empty while a new region is being added.
    std::optional<Region> m_editing;
};
