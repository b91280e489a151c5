#include "base/blocking_wait.h"
#include "books_generator.h"
#include "database/app_database.h"
#include "database/database.h"
#include "reports/report_registry.h"
#include "seams/clock.h"
#include "seams/report_sink.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

// The comprehensive dues report of 5,000 members and 6 "Personal" heads over
// 100,000 vouchers, from the generator's start to the finished PDF file, with
// a period that holds every voucher.
namespace {

class CountingSink : public ReportSink {
public:
    qint64 bytes = 0;
    QCoro::Task<bool> deliver(ReportFile report) override
    {
        bytes = report.bytes().size();
        co_return true;
    }
};

struct Books {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    QStringList personalHeads;
    GlobalSettings settings = GlobalSettings::defaultSettings(QDate(2026, 6, 1));

    Books()
    {
        db = std::make_unique<Database>(std::make_unique<AppDatabase>(dir.filePath(QStringLiteral("bench.db"))));
        personalHeads = db->runSync([](AppDatabase& d) {
            generateBooks(d, BooksSpec{});
            QStringList ids;
            for (const AccountHead& h : d.accountHeads().select(
                     Query{QStringLiteral("head_type = 'Personal'"), {}, QStringLiteral("sequence"), 6}))
                ids << h.id;
            return ids;
        });
        settings.periodStart = QDate(2021, 4, 1).startOfDay();
        settings.periodEnd = QDate(2027, 3, 31).startOfDay();
    }
};

Books& books()
{
    static Books b;
    return b;
}

void BM_ComprehensiveDues(benchmark::State& state)
{
    Books& b = books();
    FixedClock clock(QDate(2026, 6, 15));
    CountingSink sink;
    const QStringList heads = b.personalHeads.mid(0, int(state.range(0)));
    for (auto _ : state)
        blockingWait(generateReport(ReportRegistry::get("dues-comprehensive"), *b.db, {.headIds = heads}, b.settings,
                                    ReportOutput{sink, clock}));
    state.counters["pdf_kB"] = double(sink.bytes) / 1024;
}
BENCHMARK(BM_ComprehensiveDues)->Arg(6)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DuesReport(benchmark::State& state)
{
    Books& b = books();
    FixedClock clock(QDate(2026, 6, 15));
    CountingSink sink;
    for (auto _ : state)
        blockingWait(generateReport(ReportRegistry::get("dues"), *b.db, {.headId = b.personalHeads.first()}, b.settings,
                                    ReportOutput{sink, clock}));
    state.counters["pdf_kB"] = double(sink.bytes) / 1024;
}
BENCHMARK(BM_DuesReport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MembersList(benchmark::State& state)
{
    Books& b = books();
    FixedClock clock(QDate(2026, 6, 15));
    CountingSink sink;
    for (auto _ : state)
        blockingWait(generateReport(ReportRegistry::get("members-list"), *b.db, {}, b.settings, ReportOutput{sink, clock}));
    state.counters["pdf_kB"] = double(sink.bytes) / 1024;
}
BENCHMARK(BM_MembersList)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
