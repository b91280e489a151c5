#include "bench_window.h"
#include "peak_rss.h"
#include "ui/home/entry_form_state.h"
#include "ui/home/home_screen_state.h"
#include "ui/shell/tandrel_app.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

QQuickItem* textFieldOf(QQuickWindow* window, const QString& name)
{
    QQuickItem* field = findItem(window->contentItem(), name);
    return field ? field->property("field").value<QQuickItem*>() : nullptr;
}

void press(QQuickWindow* window, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &down);
    QCoreApplication::sendEvent(window, &up);
}

} // namespace

// One voucher saved from the home form by Enter in its last field, on a
// 100,000-voucher books file (or BENCH_BOOKS), the period one financial
// year or the whole books: the time from the key until the form is ready for
// the next voucher (stored, cleared, number offered, focus on the voucher
// number), and until the list shows it. Between vouchers the list settles,
// as it does while a person types the next one. The resident memory before
// the first save, and the highest while saving.
static void BM_KeyboardEntrySave(benchmark::State& state)
{
    const bool wholeBooks = state.range(0) == 1;
    const std::unique_ptr<AppContext> books = homeBooksContext(wholeBooks);
    AppContext& context = *books;

    TandrelApp app(context);
    if (!app.load()) {
        state.SkipWithError("the window did not load");
        return;
    }
    QQuickWindow* window = app.window();
    auto* home = window->findChild<HomeScreenState*>();
    if (!home || !spinUntil([&] { return home->rows()->count() > 0; })) {
        state.SkipWithError("the vouchers did not show");
        return;
    }
    EntryFormState* entry = home->entry();
    QQuickItem* voucherField = textFieldOf(window, QStringLiteral("voucherField"));
    QQuickItem* lastField = textFieldOf(window, QStringLiteral("manualRefField"));
    if (!voucherField || !lastField || entry->loadedHeads().isEmpty()) {
        state.SkipWithError("no entry form");
        return;
    }
    const QString headId = entry->loadedHeads().first().id;
    int ready = 0, reloads = 0, saved = 0;
    QObject::connect(entry, &EntryFormState::readyForNext, [&] { ++ready; });
    QObject::connect(home, &HomeScreenState::reloaded, [&] { ++reloads; });

    double toReady = 0, toListed = 0, worst = 0;
    const double residentBefore = residentMegabytes();
    peak_rss::reset();
    for (auto _ : state) {
        entry->setDate(QString::fromLatin1(wholeBooks ? "2024-06-15" : benchPeriodStart));
        entry->setSelectedHeadId(headId);
        entry->setVoucherNo(QStringLiteral("KB-%1").arg(saved + 1));
        entry->setDescription(QStringLiteral("Typed at the keyboard"));
        entry->setAmount(QStringLiteral("125.50"));
        lastField->forceActiveFocus();
        const int readyBefore = ready, reloadsBefore = reloads;

        QElapsedTimer clock;
        clock.start();
        press(window, Qt::Key_Return);
        const bool formReady = spinUntil(
            [&] { return ready > readyBefore && !entry->busy() && voucherField->hasActiveFocus(); });
        const double readyAt = clock.nsecsElapsed() / 1e9;
        const bool listed = spinUntil([&] { return reloads > reloadsBefore; });
        const double listedAt = clock.nsecsElapsed() / 1e9;
        if (!formReady || !listed) {
            state.SkipWithError("the voucher was not saved");
            return;
        }
        // Typing the next voucher takes seconds: whatever the reload set off settles meanwhile.
        QElapsedTimer typing;
        typing.start();
        spinUntil([&] { return typing.elapsed() >= 300; });
        ++saved;
        toReady += readyAt;
        toListed += listedAt;
        worst = std::max(worst, readyAt);
        state.SetIterationTime(readyAt);
    }
    const double n = double(state.iterations());
    state.counters["form_ready_ms"] = toReady / n * 1e3;
    state.counters["worst_ready_ms"] = worst * 1e3;
    state.counters["list_shows_it_ms"] = toListed / n * 1e3;
    state.counters["vouchers_listed"] = home->rows()->count();
    // What the saves add to the memory of the window showing the list.
    state.counters["resident_before_saves_mb"] = residentBefore;
    state.counters["resident_highest_saving_mb"] = peak_rss::sinceResetMb();
}
BENCHMARK(BM_KeyboardEntrySave)->ArgName("whole_books")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    homeBooksFile(); // generated before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
