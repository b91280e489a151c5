// Report speed and memory on generated books of 10,000 and 100,000 vouchers.
// The period covers every generated year, so the cash book lists them all.
// Compare with bench/reportlab_cashbook.py (run both: bench/compare_cashbook.sh).
#include "app_database.h"
#include "books_generator.h"
#include "global_settings.h"
#include "pdf_helper.h"
#include "report_fonts.h"
#include "report_renderer.h"
#include "report_service.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <fstream>
#include <map>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <thread>
#include <sqlite3.h>
#include <unistd.h>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A books file per size, generated once (or taken from TANDREL_BENCH_BOOKS_<n>).
QString booksFile(int vouchers)
{
    static std::map<int, QString> files;
    if (auto it = files.find(vouchers); it != files.end())
        return it->second;
    const QByteArray given = qgetenv(("TANDREL_BENCH_BOOKS_" + std::to_string(vouchers)).c_str());
    QString path = given.isEmpty() ? folder().filePath(QStringLiteral("books_%1.db").arg(vouchers)) : QString::fromLocal8Bit(given);
    if (given.isEmpty()) {
        AppDatabase db(path);
        BooksSpec spec;
        spec.vouchers = vouchers;
        spec.donors = vouchers / 20;
        generateBooks(db, spec);
    }
    files[vouchers] = path;
    return path;
}

GlobalSettings wholeRange()
{
    GlobalSettings s = GlobalSettings::defaultSettings(QDate(2021, 6, 1));
    s.periodEnd = QDate(2027, 3, 31).startOfDay();
    return s;
}

long rssKb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Samples the resident size while a report runs and keeps the highest.
class PeakRss {
public:
    PeakRss() : m_peak(rssKb()), m_thread([this] {
        while (!m_stop) {
            m_peak = std::max(m_peak.load(), rssKb());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }) {}
    ~PeakRss() { stop(); }
    long stop()
    {
        if (!m_stop.exchange(true))
            m_thread.join();
        return std::max(m_peak.load(), rssKb());
    }

private:
    std::atomic<long> m_peak;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

template <typename Build>
void renderReport(benchmark::State& state, Build build)
{
    const QString books = booksFile(int(state.range(0)));
    const QString out = folder().filePath(QStringLiteral("report.pdf"));
    AppDatabase db(books);
    db.connection();
    long peak = 0;
    for (auto _ : state) {
        PeakRss rss;
        QFile file(out);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        report::ReportRenderer::render(build(db), file);
        file.close();
        peak = std::max(peak, rss.stop());
        state.counters["pdf_MB"] = double(QFile(out).size()) / (1024 * 1024);
    }
    state.counters["peak_rss_MB"] = double(peak) / 1024;
}

void BM_CashBookDateOrder(benchmark::State& state)
{
    renderReport(state, [](AppDatabase& d) { return ReportService::cashBookDateOrder(d, wholeRange(), QDate(2026, 1, 5)); });
}
BENCHMARK(BM_CashBookDateOrder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The cash book's blocks without drawing them: reading, grouping and formatting only.
void BM_CashBookBlocksOnly(benchmark::State& state)
{
    AppDatabase db(booksFile(int(state.range(0))));
    class Discard : public report::BlockSink {
    public:
        using BlockSink::add;
        void add(report::Block) override { ++count; }
        qint64 count = 0;
    };
    long peak = 0;
    db.connection();
    state.counters["sqlite_open_MB"] = double(sqlite3_memory_highwater(1)) / (1024 * 1024);
    for (auto _ : state) {
        PeakRss rss;
        Discard sink;
        report::ReportDocument doc = ReportService::cashBookDateOrder(db, wholeRange(), QDate(2026, 1, 5));
        state.counters["sqlite_build_MB"] = double(sqlite3_memory_highwater(1)) / (1024 * 1024);
        doc.body(sink);
        benchmark::DoNotOptimize(sink.count);
        peak = std::max(peak, rss.stop());
    }
    state.counters["peak_rss_MB"] = double(peak) / 1024;
    state.counters["sqlite_peak_MB"] = double(sqlite3_memory_highwater(0)) / (1024 * 1024);
}
BENCHMARK(BM_CashBookBlocksOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The renderer alone: pages of eleven-column rows, no database.
void BM_RenderRows(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const QString out = folder().filePath(QStringLiteral("rows.pdf"));
    long peak = 0;
    for (auto _ : state) {
        PeakRss rss;
        report::ReportDocument doc;
        doc.format = report::PageFormat::A4Landscape;
        doc.body = [rows](report::BlockSink& sink) {
            const QList<int> widths{1, 2, 2, 2, 3, 6, 2, 2, 2, 2, 2};
            for (int i = 0; i < rows; ++i) {
                QStringList cells;
                for (int c = 0; c < 11; ++c)
                    cells << QString::number(i * 11 + c);
                sink.add(PdfHelper::dataRow(cells, i, widths));
            }
        };
        QFile file(out);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        report::ReportRenderer::render(doc, file);
        peak = std::max(peak, rss.stop());
    }
    state.counters["peak_rss_MB"] = double(peak) / 1024;
}
BENCHMARK(BM_RenderRows)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SummaryOfAccounts(benchmark::State& state)
{
    renderReport(state, [](AppDatabase& d) { return ReportService::summaryOfAccounts(d, true, wholeRange(), QDate(2026, 1, 5)); });
}
BENCHMARK(BM_SummaryOfAccounts)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    report::loadFontsFrom(QStringLiteral(":/fonts/NotoSans-Regular.ttf"), QStringLiteral(":/fonts/NotoSans-Bold.ttf"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
