#include "ui/settings/data_management_screen_state.h"

#include "seams/page_navigator.h"
#include "settings/global_settings.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<const char*, const char*>, 4> menu{{
    {"Edit Region", "ManageRegionsScreen"},
    {"Edit Account Heads", "ManageAccountHeadsScreen"},
    {"View / Delete Income & Expense", "ViewTransactionsScreen"},
    {"Edit Donor Records", "ManageDonorsScreen"},
}};

} // namespace

DataManagementScreenState::DataManagementScreenState(QObject* parent) : ScreenState(parent) {}

QString DataManagementScreenState::orgName() const { return settings().orgName; }

QVariantList DataManagementScreenState::entries() const
{
    QVariantList list;
    for (const auto& [text, screen] : menu)
        list << QVariantMap{{QStringLiteral("text"), QString::fromUtf8(text)},
                            {QStringLiteral("screen"), QString::fromLatin1(screen)}};
    return list;
}

void DataManagementScreenState::openEntry(int index)
{
    if (index >= 0 && index < int(menu.size()))
        navigator().push(QString::fromLatin1(menu[index].second));
}

void DataManagementScreenState::back() { navigator().pop(); }
