/*
 * Ties a screen to its services and runs its asynchronous work. QML calls classBegin(), which
 * attaches the services, and then componentComplete(), which queues the first load; accessors that
 * go through services() throw until the attach has happened. Operations enter through start() or
 * run(), and whileBusy() holds the single busy flag. The screen can be destroyed during a
 * co_await, so coroutines that go on using it afterwards keep a QPointer and stop when that has
 * become null.
 */
#include "ui/framework/screen_state.h"

#include "base/freed_memory.h"
#include "database/database.h"
#include "seams/interaction.h"
#include "settings/app_context.h"
#include "settings/db_mode.h"
#include "settings/global_settings_notifier.h"
#include "ui/framework/form_state.h"
#include "ui/framework/guarded_task.h"
#include "ui/framework/language_watch.h"
#include "ui/framework/screen_services.h"
#include "ui/shell/window_services.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <stdexcept>

ScreenState::ScreenState(QObject* parent) : QObject(parent)
{
    // The watch is one shared instance; `this` as the context ends the connection when the state
    // is destroyed.
    connect(&LanguageWatch::instance(), &LanguageWatch::languageChanged, this, [this] {
        emit languageChanged();
        retranslate();
    });
}

// The derived screen's members are gone by now. Once its page has gone
// too, the engine lets go of what only that page used (its compiled
// component, its script objects): a screen visited once does not stay.
ScreenState::~ScreenState()
{
    giveBackFreedMemory();
    if (QQmlEngine* engine = qmlEngine(this)) {
        // Queued, so it runs on a later turn of the event loop, after this destructor has
        // finished. The lambda holds the engine and not `this`, which no longer exists by then.
        QMetaObject::invokeMethod(
            engine,
            [engine] {
                engine->collectGarbage();
                engine->trimComponentCache();
                giveBackFreedMemory();
            },
            Qt::QueuedConnection);
    }
}

void ScreenState::attach(ScreenServices& services)
{
    // A repeated call is ignored, so the signals below are connected only once.
    if (m_services)
        return;
    m_services = &services;
    AppContext& context = services.stores();
    connect(&context.settings(), &GlobalSettingsNotifier::changed, this, &ScreenState::settingsChanged);
    connect(&context.dbMode(), &DbModeNotifier::modeChanged, this, &ScreenState::modeChanged);
    // Comes last because overrides read the stores, which throw while m_services is null.
    attached();
}

void ScreenState::classBegin()
{
    if (ScreenServices* services = WindowServices::screenServicesOf(this))
        attach(*services);
    else
        qWarning("%s: no screen services on this engine (WindowServices::install)", metaObject()->className());
}

void ScreenState::componentComplete()
{
    // The state is the timer's context, so a screen destroyed before the event loop turns is not
    // loaded.
    QTimer::singleShot(0, this, [this] { load(); });
}

ScreenServices& ScreenState::services() const
{
    if (!m_services)
        throw std::logic_error("screen state used before its services were attached");
    return *m_services;
}

AppContext& ScreenState::stores() const { return services().stores(); }
Database& ScreenState::database() const { return stores().currentDatabase(); }

GlobalSettings ScreenState::settings() const
{
    return m_services ? m_services->stores().settings().current() : GlobalSettings::defaultSettings(QDate::currentDate());
}

QDate ScreenState::today() const { return clock().today(); }
const Clock& ScreenState::clock() const { return stores().clock(); }
Interaction& ScreenState::interaction() const { return services().interaction(); }
FileChooser& ScreenState::fileChooser() const { return services().files(); }
PageNavigator& ScreenState::navigator() const { return services().navigator(); }

bool ScreenState::actualDatabase() const
{
    return m_services && m_services->stores().dbMode().effectiveMode() == DbMode::Actual;
}

void ScreenState::start(QCoro::Task<> task, const QString& what) { startGuarded(std::move(task), what, interaction()); }

void ScreenState::run(Action action, const QString& what)
{
    // An action asked for while another runs is dropped, not queued.
    if (!m_busy)
        start(whileBusy(std::move(action)), what);
}

void ScreenState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

QCoro::Task<> ScreenState::whileBusy(Action action)
{
    if (m_busy)
        co_return;
    setBusy(true);
    // Clearing in a destructor covers an action that throws as well as one that returns; the
    // exception still reaches the caller. If the screen died during the action the pointer is null
    // and nothing is touched.
    struct ClearBusy {
        QPointer<ScreenState> state;
        ~ClearBusy()
        {
            if (state)
                state->setBusy(false);
        }
    } clear{this};
    co_await action();
}

QCoro::Task<bool> ScreenState::confirmDelete(QString title, QString message)
{
    Interaction::Confirm request;
    request.title = std::move(title);
    request.message = std::move(message);
    request.confirmText = tr("Delete");
    request.confirmColor = Interaction::ButtonColor::Red;
    co_return co_await interaction().confirm(std::move(request));
}

QCoro::Task<bool> ScreenState::confirmDiscardEntry()
{
    Interaction::Confirm request;
    request.title = tr("Discard this entry?");
    request.message = tr("What you typed is not saved.");
    request.confirmText = tr("Discard");
    request.cancelText = tr("Keep Typing");
    request.confirmColor = Interaction::ButtonColor::Orange;
    request.destructive = true;
    co_return co_await interaction().confirm(std::move(request));
}

QCoro::Task<> ScreenState::confirmAndDelete(QString title, QString question, std::function<void(AppDatabase&)> removeRow,
                                            std::function<QCoro::Task<>()> reload, QString doneText)
{
    QPointer<ScreenState> self(this);
    const bool yes = co_await confirmDelete(std::move(title), std::move(question));
    if (!self || !yes)
        co_return;
    // If removeRow throws, the exception leaves here and neither the reload nor the snack follows.
    co_await database().run(std::move(removeRow));
    if (!self)
        co_return;
    co_await reload();
    if (self && !doneText.isEmpty())
        interaction().showSnack(doneText);
}

QCoro::Task<> ScreenState::writeCloseAndReload(FormState& form, std::function<void(AppDatabase&)> write,
                                               std::function<QCoro::Task<>()> reload, QString doneText)
{
    // Read before the write starts, so closeIfStill() can tell the form that was saved from one
    // reopened during the wait. The form is held by reference and must live as long as the screen.
    const int generation = form.generation();
    QPointer<ScreenState> self(this);
    co_await database().run(std::move(write));
    if (!self)
        co_return;
    form.closeIfStill(generation);
    co_await reload();
    if (self && !doneText.isEmpty())
        interaction().showSnack(doneText, Interaction::SnackKind::Success);
}
