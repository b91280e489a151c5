#include "database/database.h"
#include "home_books_file.h"
#include "settings/app_context.h"
#include "settings/db_mode.h"
#include "settings/global_settings_notifier.h"
#include "settings/preferences.h"
#include "ui/records/manage_donors_screen_state.h"
#include "ui/shell/headless_services.h"
#include "ui/vouchers/view_transactions_screen_state.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QCoreApplication>
#include <QElapsedTimer>

// The data screens on large books (100,000 vouchers and 5,000 donors, or the
// file named by BENCH_BOOKS), every voucher in the period. A keystroke in a search must stay within one frame (16 ms); the
// vouchers screen must open within a second.
namespace {

class LargeBooks {
public:
    LargeBooks()
    {
        AppContext::Options options;
        options.preferences = std::make_unique<MemoryPreferences>();
        options.actualDatabasePath = [path = homeBooksFile()] { return path; };
        m_context = std::make_unique<AppContext>(std::move(options));
        m_context->dbMode().setMode(DbMode::Actual);
        // One period over every generated year, so all vouchers are listed.
        m_context->settings().updatePeriod(QDate::fromString(QLatin1String(wholeBooksStart), Qt::ISODate).startOfDay(),
                                           QDate::fromString(QLatin1String(wholeBooksEnd), Qt::ISODate).startOfDay());
        m_services = std::make_unique<HeadlessServices>(*m_context);
    }

    // A screen state on these books.
    template <typename State>
    std::unique_ptr<State> open()
    {
        auto state = std::make_unique<State>();
        state->attach(m_services->services());
        return state;
    }

private:
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<HeadlessServices> m_services;
};

LargeBooks& books()
{
    static LargeBooks instance;
    return instance;
}

template <typename T>
void run(QCoro::Task<T> task)
{
    QCoro::waitFor(std::move(task));
}

// Alternates between two texts, as typing one more letter and deleting it
// again does. The first keystrokes are not counted: it may wait for the search
// texts, which the opening bench times as first_search_ms.
template <typename State, typename Set>
void typeAlternately(benchmark::State& bench, State& state, Set set, const QString& a, const QString& b)
{
    set(state, b);
    set(state, a);
    bool flip = false;
    for (auto _ : bench) {
        set(state, flip ? a : b);
        flip = !flip;
    }
}

} // namespace

// Beside the opening, in the same run: the bare select of the same rows (the
// floor of the reading) and the first search typed once the screen is open
// (it waits for the search texts if they are not made yet).
static void BM_OpenVouchersScreen(benchmark::State& bench)
{
    books();
    AppDatabase bareDb(homeBooksFile());
    qsizetype rows = 0;
    double bare = 0, open = 0, firstSearch = 0;
    for (auto _ : bench) {
        QElapsedTimer clock;
        clock.start();
        auto state = books().open<ViewTransactionsScreenState>();
        run(state->loadAsync());
        rows = state->vouchers().shownCount();
        open += double(clock.nsecsElapsed()) / 1e6;
        bench.PauseTiming(); // the search and closing the screen are not part of opening it
        clock.restart();
        state->setSearchText(QStringLiteral("d"));
        firstSearch += double(clock.nsecsElapsed()) / 1e6;
        state.reset();
        clock.restart();
        bareHomeSelect(bareDb, QLatin1String(wholeBooksStart), QLatin1String(wholeBooksEnd));
        bare += double(clock.nsecsElapsed()) / 1e6;
        bench.ResumeTiming();
    }
    const double n = double(bench.iterations());
    bench.counters["vouchers"] = double(rows);
    bench.counters["bare_ms"] = bare / n;
    bench.counters["ratio"] = open / bare;
    bench.counters["first_search_ms"] = firstSearch / n;
}
BENCHMARK(BM_OpenVouchersScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_VoucherTextSearchKeystroke(benchmark::State& bench)
{
    auto screen = books().open<ViewTransactionsScreenState>();
    ViewTransactionsScreenState& state = *screen;
    run(state.loadAsync());
    typeAlternately(bench, state, [](auto& s, const QString& t) { s.setSearchText(t); }, QStringLiteral("d"),
                    QStringLiteral("do"));
    bench.counters["shown"] = double(state.vouchers().shownCount());
}
BENCHMARK(BM_VoucherTextSearchKeystroke)->Unit(benchmark::kMillisecond);

static void BM_VoucherDateSearchKeystroke(benchmark::State& bench)
{
    auto screen = books().open<ViewTransactionsScreenState>();
    ViewTransactionsScreenState& state = *screen;
    run(state.loadAsync());
    typeAlternately(bench, state, [](auto& s, const QString& t) { s.setDateSearch(t); }, QStringLiteral("2024-0"),
                    QStringLiteral("2024-06"));
    bench.counters["shown"] = double(state.vouchers().shownCount());
}
BENCHMARK(BM_VoucherDateSearchKeystroke)->Unit(benchmark::kMillisecond);

static void BM_VoucherSearchClearedKeystroke(benchmark::State& bench)
{
    auto screen = books().open<ViewTransactionsScreenState>();
    ViewTransactionsScreenState& state = *screen;
    run(state.loadAsync());
    typeAlternately(bench, state, [](auto& s, const QString& t) { s.setSearchText(t); }, QString(), QStringLiteral("z"));
}
BENCHMARK(BM_VoucherSearchClearedKeystroke)->Unit(benchmark::kMillisecond);

static void BM_DonorSearchKeystroke(benchmark::State& bench)
{
    auto screen = books().open<ManageDonorsScreenState>();
    ManageDonorsScreenState& state = *screen;
    run(state.loadAsync());
    typeAlternately(bench, state, [](auto& s, const QString& t) { s.setSearchText(t); }, QStringLiteral("1"),
                    QStringLiteral("12"));
    bench.counters["shown"] = double(state.donors().shownCount());
}
BENCHMARK(BM_DonorSearchKeystroke)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    books(); // generated before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
