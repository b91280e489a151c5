#include "screen_state.h"

#include "app_context.h"
#include "database.h"
#include "form_state.h"
#include "global_settings_notifier.h"
#include "guarded_task.h"
#include "interaction.h"
#include "seams.h"

#include <QPointer>
#include <QTimer>
#include <stdexcept>

ScreenState::ScreenState(QObject* parent) : QObject(parent) {}

void ScreenState::componentComplete()
{
    QTimer::singleShot(0, this, [this] { load(); });
}

Database& ScreenState::database()
{
    AppContext* context = AppContext::instance();
    if (!context)
        throw std::runtime_error("no store container");
    return context->currentDatabase();
}

GlobalSettings ScreenState::settings()
{
    AppContext* context = AppContext::instance();
    return context ? context->settings().current() : GlobalSettings::defaultSettings(QDate::currentDate());
}

QDate ScreenState::today()
{
    AppContext* context = AppContext::instance();
    return context ? context->clock().today() : QDate::currentDate();
}

Interaction& ScreenState::interaction() { return Seams::interaction(); }

void ScreenState::start(QCoro::Task<> task, const char* what) { startGuarded(std::move(task), QString::fromLatin1(what)); }

QCoro::Task<bool> ScreenState::confirmDelete(QString title, QString message)
{
    Interaction::Confirm request;
    request.title = std::move(title);
    request.message = std::move(message);
    request.confirmText = QStringLiteral("Delete");
    request.confirmColor = Interaction::ButtonColor::Red;
    auto asking = interaction().confirm(std::move(request));
    co_return co_await std::move(asking);
}

QCoro::Task<> ScreenState::confirmAndDelete(QString title, QString question, std::function<void(AppDatabase&)> removeRow,
                                            std::function<QCoro::Task<>()> reload, QString doneText)
{
    QPointer<ScreenState> self(this);
    auto asking = confirmDelete(std::move(title), std::move(question));
    const bool yes = co_await std::move(asking);
    if (!self || !yes)
        co_return;
    auto removing = database().run(std::move(removeRow));
    co_await std::move(removing);
    if (!self)
        co_return;
    auto reloading = reload();
    co_await std::move(reloading);
    if (self && !doneText.isEmpty())
        interaction().showSnack(doneText);
}

QCoro::Task<> ScreenState::writeCloseAndReload(FormState& form, std::function<void(AppDatabase&)> write,
                                               std::function<QCoro::Task<>()> reload, QString doneText)
{
    const int generation = form.generation();
    QPointer<ScreenState> self(this);
    auto writing = database().run(std::move(write));
    co_await std::move(writing);
    if (!self)
        co_return;
    form.closeIfStill(generation);
    auto reloading = reload();
    co_await std::move(reloading);
    if (self && !doneText.isEmpty())
        interaction().showSnack(doneText, Interaction::SnackKind::Success);
}
