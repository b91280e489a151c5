#include "bench_window.h"
#include "database/database.h"
#include "settings/database_stores.h"
#include "ui/home/home_screen_state.h"
#include "ui/reports/reports_screen_state.h"
#include "ui/shell/daily_backup_scheduler.h"
#include "ui/shell/navigator.h"
#include "ui/shell/tandrel_app.h"
#include "ui/shell/window_services.h"
#include "ui/vouchers/view_transactions_screen_state.h"

#include <atomic>
#include <malloc.h>
#include <sqlite3.h>
#include <benchmark/benchmark.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace {

template <typename State>
State* pageState(QQuickWindow* window, const char* pageName)
{
    QQuickItem* page = findItem(window->contentItem(), QString::fromLatin1(pageName));
    return page ? page->property("state").value<State*>() : nullptr;
}

// What a person does between steps takes seconds: whatever a step set off
// settles meanwhile, and the memory is read at rest.
void settle()
{
    const QDeadlineTimer rest(1500);
    while (!rest.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Waits until the jobs queued so far on the books' worker have run.
bool drain(Database& books)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    books.post([done](AppDatabase&) { *done = true; });
    return spinUntil([&] { return done->load(); });
}

} // namespace

// A day of use in the real window, on a copy of the 100,000-voucher books (or
// BENCH_BOOKS) with the whole books as the period: the start, the day's
// safety copy, the vouchers screen opened and closed ten times, the income
// ledger into the preview, and back home. The resident memory (and the
// proportional set size) at rest after each step, and of it what SQLite and
// the heap hold (glibc's figures).
static void BM_DayMemory(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString books = QDir(folder.path()).filePath(QStringLiteral("books.db"));
    if (!QFile::copy(homeBooksFile(), books)) {
        state.SkipWithError("the books could not be copied");
        return;
    }
    const std::unique_ptr<AppContext> context = homeBooksContext(true, books);
    const auto record = [&](const char* step) {
        state.counters[std::string(step) + "_rss_mb"] = residentMegabytes();
        state.counters[std::string(step) + "_pss_mb"] = proportionalMegabytes();
        // Of that: what SQLite holds, and what the program's heap holds in use and free.
        state.counters[std::string(step) + "_sqlite_mb"] = double(sqlite3_memory_used()) / (1024 * 1024);
        const struct mallinfo2 heap = mallinfo2();
        state.counters[std::string(step) + "_heap_used_mb"] = double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
        state.counters[std::string(step) + "_heap_free_mb"] = double(heap.fordblks) / (1024 * 1024);
    };
    for (auto _ : state) {
        TandrelApp app(*context);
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
        settle();
        record("start");

        DailyBackupScheduler dailyBackup(*context);
        dailyBackup.watch(*window);
        window->update(); // the next frame starts the copy
        Database& database = context->databases().actual();
        if (!spinUntil([&] { return !QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(); })
            || !drain(database)) {
            state.SkipWithError("no safety copy");
            return;
        }
        settle();
        record("copy");

        Navigator& navigator = app.services().navigator();
        for (int visit = 1; visit <= 10; ++visit) {
            navigator.push(QStringLiteral("ViewTransactionsScreen"));
            ViewTransactionsScreenState* screen = nullptr;
            const bool shown = spinUntil([&] {
                screen = pageState<ViewTransactionsScreenState>(window, "viewTransactionsScreen");
                return screen && !screen->vouchers().rows().isEmpty();
            });
            if (!shown) {
                state.SkipWithError("the vouchers screen did not show");
                return;
            }
            settle(); // the search texts are made meanwhile
            navigator.pop();
            spinUntil([&] { return !pageState<ViewTransactionsScreenState>(window, "viewTransactionsScreen"); });
            settle();
            if (visit == 1 || visit == 10)
                record(visit == 1 ? "vouchers1" : "vouchers10");
        }

        home->navigate(QStringLiteral("reports"));
        ReportsScreenState* reports = nullptr;
        if (!spinUntil([&] { return (reports = pageState<ReportsScreenState>(window, "reportsScreen")) != nullptr; })) {
            state.SkipWithError("the reports screen did not show");
            return;
        }
        reports->runReport(QStringLiteral("ledger-income"));
        if (!spinUntil([&] { return findItem(window->contentItem(), QStringLiteral("pdfPreviewScreen")) != nullptr; })) {
            state.SkipWithError("the report did not show");
            return;
        }
        settle();
        record("report");

        int reloads = 0;
        QObject::connect(home, &HomeScreenState::reloaded, [&] { ++reloads; });
        navigator.pop(); // the preview
        spinUntil([&] { return !findItem(window->contentItem(), QStringLiteral("pdfPreviewScreen")); });
        navigator.pop(); // the reports menu; home reloads
        if (!spinUntil([&] { return reloads > 0; })) {
            state.SkipWithError("home did not reload");
            return;
        }
        settle();
        record("back");
        state.counters["vouchers"] = home->rows()->count();
    }
}
BENCHMARK(BM_DayMemory)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    homeBooksFile(); // generated before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
