#include "books/home_rows.h"
#include "database/app_database.h"
#include "home_books_file.h"
#include "settings/global_settings.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

GlobalSettings periodSettings(const QString& start, const QString& end)
{
    GlobalSettings s = GlobalSettings::defaultSettings(QDate(2024, 6, 1));
    s.periodStart = QDate::fromString(start, Qt::ISODate).startOfDay();
    s.periodEnd = QDate::fromString(end, Qt::ISODate).startOfDay();
    return s;
}

qint64 bareSelect(AppDatabase& db, const GlobalSettings& s)
{
    return bareHomeSelect(db, s.periodStartText(), s.periodEndText());
}

double seconds(auto&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// One iteration times both, one after the other on one connection, so the
// ratio compares like with like: the reload (heads, vouchers and donors read,
// matched by id, the totals and the chart's month totals) against the bare
// select of the period's vouchers.
static void BM_ReloadAgainstBareSelect(benchmark::State& state)
{
    AppDatabase db(homeBooksFile());
    const bool wholeBooks = state.range(0) == 1;
    const GlobalSettings s = wholeBooks ? periodSettings(wholeBooksStart, wholeBooksEnd)
                                        : periodSettings(benchPeriodStart, benchPeriodEnd);
    bareSelect(db, s); // warm the page cache
    double bare = 0, reload = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        bare += seconds([&] { rows = bareSelect(db, s); });
        double one = seconds([&] { benchmark::DoNotOptimize(loadHomeData(db, s)); });
        reload += one;
        state.SetIterationTime(one);
    }
    const double n = double(state.iterations());
    state.counters["vouchers"] = double(rows);
    state.counters["bare_ms"] = bare / n * 1e3;
    state.counters["reload_ms"] = reload / n * 1e3;
    state.counters["ratio"] = reload / bare;
}
BENCHMARK(BM_ReloadAgainstBareSelect)
    ->ArgName("whole_books")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

BENCHMARK_MAIN();
