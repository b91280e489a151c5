/*
 * Offers the data menu from a fixed table of labels and screen names, and turns a chosen position
 * into a page pushed on the navigator.
 */
#include "ui/settings/data_management_screen_state.h"

#include "seams/page_navigator.h"
#include "settings/global_settings.h"

#include <array>
#include <utility>

namespace {

// entries() lists the rows in this order and openEntry takes a position in it, so a label and its
// screen must move together. The labels are translated on each read, not here.
const std::array<std::pair<const char*, const char*>, 4> menu{{
    {QT_TRANSLATE_NOOP("DataManagementScreenState", "Edit Region"), "ManageRegionsScreen"},
    {QT_TRANSLATE_NOOP("DataManagementScreenState", "Edit Account Heads"), "ManageAccountHeadsScreen"},
    {QT_TRANSLATE_NOOP("DataManagementScreenState", "View / Delete Income & Expense"), "ViewTransactionsScreen"},
    {QT_TRANSLATE_NOOP("DataManagementScreenState", "Edit Donor Records"), "ManageDonorsScreen"},
}};

} // namespace

DataManagementScreenState::DataManagementScreenState(QObject* parent) : ScreenState(parent) {}

QString DataManagementScreenState::orgName() const { return settings().orgName; }

QVariantList DataManagementScreenState::entries() const
{
    QVariantList list;
    for (const auto& [text, screen] : menu)
        list << QVariantMap{
            {QStringLiteral("text"), tr(text)}, {QStringLiteral("screen"), QString::fromLatin1(screen)}};
    return list;
}

void DataManagementScreenState::openEntry(int index)
{
    // A position outside the table is ignored, as std::array does not check its index.
    if (index >= 0 && index < int(menu.size()))
        navigator().push(QString::fromLatin1(menu[index].second));
}

void DataManagementScreenState::back() { navigator().pop(); }
