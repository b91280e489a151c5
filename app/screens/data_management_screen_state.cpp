#include "data_management_screen_state.h"

#include "app_context.h"
#include "global_settings_notifier.h"
#include "page_navigator.h"
#include "seams.h"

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

DataManagementScreenState::DataManagementScreenState(QObject* parent) : QObject(parent)
{
    if (AppContext* context = AppContext::instance())
        connect(&context->settings(), &GlobalSettingsNotifier::changed, this, &DataManagementScreenState::orgNameChanged);
}

QString DataManagementScreenState::orgName() const
{
    AppContext* context = AppContext::instance();
    return context ? context->settings().current().orgName : QString();
}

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
        Seams::navigator().push(QString::fromLatin1(menu[index].second));
}

void DataManagementScreenState::back() { Seams::navigator().pop(); }
