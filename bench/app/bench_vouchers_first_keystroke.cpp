/*
 * Opens the vouchers screen in a real window, sends it one key press and measures how long the
 * filtered list takes to follow. Each iteration pushes the page, waits for its rows, types into
 * the search field, waits for the list's signal and pops the page again. All waiting goes through
 * spinUntil, which keeps the event loop running on this thread, so the signal handler and the
 * measuring code share local variables without locks.
 */
#include "bench_window.h"
#include "ui/shell/navigator.h"
#include "ui/shell/tandrel_app.h"
#include "ui/shell/window_services.h"
#include "ui/vouchers/view_transactions_screen_state.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

ViewTransactionsScreenState* screenOn(QQuickWindow* window)
{
    QQuickItem* page = findItem(window->contentItem(), QStringLiteral("viewTransactionsScreen"));
    return page ? page->property("state").value<ViewTransactionsScreenState*>() : nullptr;
}

} // namespace

// The first letter typed into the vouchers screen's search at once after its
// list shows, on a 100,000-voucher books file (or BENCH_BOOKS), the period the
// whole books: the time from the key until the list shows the search's rows
// (the search texts may still be in the making when the key comes).
static void BM_VouchersFirstKeystroke(benchmark::State& state)
{
    // Declared before the app, so it is destroyed after it: the app is built on a reference to
    // this context.
    const std::unique_ptr<AppContext> books = homeBooksContext(true);
    TandrelApp app(*books);
    if (!app.load()) {
        state.SkipWithError("the window did not load");
        return;
    }
    QQuickWindow* window = app.window();
    double worst = 0, total = 0;
    qsizetype listed = 0, shown = 0;
    for (auto _ : state) {
        app.services().navigator().push(QStringLiteral("ViewTransactionsScreen"));
        ViewTransactionsScreenState* screen = nullptr;
        // The page is looked up afresh on every pass, because it may not be among the window's
        // items right after the push.
        const bool opened = spinUntil([&] {
            screen = screenOn(window);
            return screen && !screen->vouchers().rows().isEmpty();
        });
        QQuickItem* field = findItem(window->contentItem(), QStringLiteral("searchField"));
        if (!opened || !field) {
            state.SkipWithError("the vouchers did not show");
            return;
        }
        // The key events go to the window, which passes them to the item with active focus, so the
        // field needs it first.
        field->forceActiveFocus();
        bool searched = false;
        // A listChanged that comes while the search text is still empty leaves the flag false;
        // only one with "d" in place ends the wait.
        const auto connection = QObject::connect(screen, &ViewTransactionsScreenState::listChanged, [&] {
            searched = screen->searchText() == QLatin1String("d");
        });
        QElapsedTimer clock;
        clock.start();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
        QCoreApplication::sendEvent(window, &down);
        QCoreApplication::sendEvent(window, &up);
        const bool done = spinUntil([&] { return searched; });
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        // The handler holds references to this iteration's locals, so it must be gone before they
        // are, on the failing path too.
        QObject::disconnect(connection);
        if (!done) {
            state.SkipWithError("the search did not show");
            return;
        }
        listed = qsizetype(screen->vouchers().rows().size());
        shown = screen->vouchers().shownCount();
        total += ms;
        worst = std::max(worst, ms);
        // Manual time is given in seconds: 250 ms is passed as 0.25.
        state.SetIterationTime(ms / 1e3);
        app.services().navigator().pop();
        // Waits until the popped page has left the item tree; otherwise the next iteration could
        // find the old page, with its rows already filled.
        spinUntil([&] { return !screenOn(window); });
    }
    state.counters["first_key_ms"] = total / double(state.iterations());
    state.counters["worst_ms"] = worst;
    state.counters["vouchers"] = double(listed);
    state.counters["shown"] = double(shown);
}
BENCHMARK(BM_VouchersFirstKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
