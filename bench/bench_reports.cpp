// Report speed and memory on generated books of 10,000 to 1,000,000 vouchers.
// The period covers every generated year, so the cash book lists them all.
// Compare with bench/reportlab_cashbook.py (run both: bench/compare_cashbook.sh).
// TANDREL_BENCH_BOOKS_<n>=FILE takes a books file from build/bench/generate_books.
#include "base/blocking_wait.h"
#include "base/freed_memory.h"
#include "books_generator.h"
#include "database/app_database.h"
#include "database/database.h"
#include "database/reading_copy.h"
#include "fonts/app_fonts.h"
#include "pdf/report_fonts.h"
#include "pdf/report_renderer.h"
#include "reports/pdf_helper.h"
#include "reports/cash_book_reports.h"
#include "reports/report_registry.h"
#include "reports/summary_ledger_reports.h"
#include "seams/clock.h"
#include "settings/global_settings.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <map>
#include <QFile>
#include <QGuiApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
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
        spec.donors = std::min(vouchers / 20, 20000);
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

// What the program's heap holds in use (glibc's figure), in megabytes.
double heapInUseMb()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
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
    renderReport(state, [](AppDatabase& d) { return report::cashBookDateOrder(d, wholeRange(), QDate(2026, 1, 5)); });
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
        report::ReportDocument doc = report::cashBookDateOrder(db, wholeRange(), QDate(2026, 1, 5));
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

// The whole road as the screens take it: the read job, the rendering, the
// file at the sink. Beside each, the bare select of the same rows in the same
// run: the floor that the report's reading cannot beat.
class CountingSink : public ReportSink {
public:
    qint64 bytes = 0;
    QCoro::Task<bool> deliver(ReportFile report) override
    {
        bytes = QFile(report.path()).size();
        co_return true;
    }
};

using Generate = std::function<QCoro::Task<>(Database&, const GlobalSettings&, ReportOutput)>;

void wholeRoad(benchmark::State& state, const Generate& generate)
{
    const QString books = booksFile(int(state.range(0)));
    // Each repetition opens the books anew, as a start of the program does:
    // what the last one's books and generating the file freed is given back
    // first, so that none starts larger than another.
    giveBackFreedMemory();
    Database db(std::make_unique<AppDatabase>(books));
    db.runSync([](AppDatabase& d) { d.connection(); });
    FixedClock clock(QDate(2026, 1, 5));
    CountingSink sink;
    long peak = 0;
    const long before = rssKb();
    const double usedBefore = heapInUseMb();
    for (auto _ : state) {
        PeakRss rss;
        blockingWait(generate(db, wholeRange(), ReportOutput{sink, clock}));
        peak = std::max(peak, rss.stop());
    }
    state.counters["pdf_MB"] = double(sink.bytes) / (1024 * 1024);
    state.counters["rss_before_MB"] = double(before) / 1024;
    state.counters["heap_used_before_MB"] = usedBefore;
    state.counters["peak_rss_MB"] = double(peak) / 1024;
}

void BM_IncomeLedger(benchmark::State& state)
{
    wholeRoad(state, [](Database& db, const GlobalSettings& s, ReportOutput out) {
        return generateReport(ReportRegistry::get("ledger-income"), db, {}, s, out);
    });
}
BENCHMARK(BM_IncomeLedger)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_CashBookDateOrderWholeRoad(benchmark::State& state)
{
    wholeRoad(state, [](Database& db, const GlobalSettings& s, ReportOutput out) {
        return generateReport(ReportRegistry::get("cashbook-date"), db, {}, s, out);
    });
}
BENCHMARK(BM_CashBookDateOrderWholeRoad)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The auditor's statements (both years' totals of every head) beside the
// summary of accounts, which reads the same heads and vouchers for one year.
void BM_StatementBesideSummary(benchmark::State& state, const char* name)
{
    wholeRoad(state, [name](Database& db, const GlobalSettings& s, ReportOutput out) {
        return generateReport(ReportRegistry::get(QString::fromLatin1(name)), db, {}, s, out);
    });
}
BENCHMARK_CAPTURE(BM_StatementBesideSummary, summary, "summary-alpha")
    ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BM_StatementBesideSummary, receipts_payments, "receipts-payments")
    ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BM_StatementBesideSummary, income_expenditure, "income-expenditure")
    ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BM_StatementBesideSummary, year_on_year, "year-on-year")
    ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Every column of the period's vouchers in the given order, through the C API.
void bareSelect(benchmark::State& state, const char* orderBy)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(booksFile(int(state.range(0))).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const GlobalSettings s = wholeRange();
    const std::string sql = "SELECT * FROM transactions WHERE transaction_date >= '" + s.periodStartText().toStdString() +
                            "' AND transaction_date <= '" + s.periodEndText().toStdString() + "' ORDER BY " + orderBy;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
        const int columns = sqlite3_column_count(stmt);
        qint64 bytes = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c) {
                sqlite3_column_text(stmt, c);
                bytes += sqlite3_column_bytes(stmt, c);
            }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_close(db);
}

void BM_BareSelectByDate(benchmark::State& state) { bareSelect(state, "transaction_date"); }
BENCHMARK(BM_BareSelectByDate)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_BareSelectByHeadAndDate(benchmark::State& state) { bareSelect(state, "head_id, transaction_date, voucher_no"); }
BENCHMARK(BM_BareSelectByHeadAndDate)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// A voucher saved on the home screen while a report is made: the first save
// is pressed the moment the report starts, the next every 100 ms until the
// report has reached its sink. Each save is timed from its press until it has
// committed, so whatever it waits behind (the report's job on the worker, the
// report's lock on the file) shows. Counters: the slowest, the 95th
// percentile and the median save, and how many saves fell inside the report
// (each save syncs the file to disk, so a busy disk shows in the slowest).
// A voucher saved the way the home screen saves one, timed from its press until committed.
class Saves {
public:
    explicit Saves(int vouchers) : m_db(std::make_unique<AppDatabase>(copiedBooks(vouchers)))
    {
        m_headId = m_db.runSync([](AppDatabase& d) { return d.accountHeads().select().first().id; });
    }
    Database& db() { return m_db; }

    void saveOne()
    {
        QElapsedTimer save;
        save.start();
        const QString id = QStringLiteral("bench-save-%1").arg(m_times.size() + 1);
        const auto [started, committed] = blockingWait(m_db.run([id, head = m_headId, save](AppDatabase& d) {
            const qint64 started = save.nsecsElapsed();
            d.transaction([&] { d.transactions().insert(TransactionsCompanion::insert(id, head, 10, "2026-01-05", "B1")); });
            return std::pair(started, save.nsecsElapsed());
        }));
        m_times.push_back(double(save.nsecsElapsed()) / 1e6);
        m_queued.push_back(double(started) / 1e6);
        m_committing.push_back(double(committed - started) / 1e6);
    }

    // Lets the event loop run for 100 ms, or until `stop`.
    static void pause(const bool& stop)
    {
        QDeadlineTimer pause(100);
        while (!stop && !pause.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    void count(benchmark::State& state)
    {
        std::sort(m_times.begin(), m_times.end());
        state.counters["saves"] = double(m_times.size());
        state.counters["save_max_ms"] = m_times.empty() ? 0 : m_times.back();
        state.counters["save_median_ms"] = m_times.empty() ? 0 : m_times[m_times.size() / 2];
        state.counters["save_p95_ms"] = m_times.empty() ? 0 : m_times[m_times.size() * 95 / 100];
        // The longest a save stood in the worker's queue before its job began.
        state.counters["queued_max_ms"] = m_queued.empty() ? 0 : *std::max_element(m_queued.begin(), m_queued.end());
        // The longest a save's own job took: its commit, synced to the disk.
        state.counters["commit_max_ms"] = m_committing.empty() ? 0 : *std::max_element(m_committing.begin(), m_committing.end());
    }

private:
    static QString copiedBooks(int vouchers)
    {
        const QString copy = folder().filePath(QStringLiteral("saves.db"));
        QFile::remove(copy);
        QFile::copy(booksFile(vouchers), copy);
        return copy;
    }

    Database m_db;
    QString m_headId;
    std::vector<double> m_times;
    std::vector<double> m_queued;
    std::vector<double> m_committing;
};

// A voucher saved on the home screen while a report is made: the first save
// is pressed the moment the report starts, the next 100 ms after each save
// until the report has reached its sink, so whatever a save waits behind
// (the report's job on the worker, the report's lock on the file) shows.
// Counters: the slowest, the 95th percentile and the median save, and how
// many fell inside the report (each save syncs the file to disk, so a busy
// disk shows in the slowest: BM_SavesAlone is the same without a report),
// the longest a save stood queued behind the report's job on the worker, and
// the longest a save's own commit took (what the disk's sync cost it).
void BM_SaveDuringReport(benchmark::State& state, const char* name, const GlobalSettings& period)
{
    Saves saves(int(state.range(0)));
    FixedClock clock(QDate(2026, 1, 5));
    CountingSink sink;
    for (auto _ : state) {
        bool done = false;
        auto report = [](Database& db, const char* name, GlobalSettings period, ReportOutput out, bool& done) -> QCoro::Task<> {
            co_await generateReport(ReportRegistry::get(QString::fromLatin1(name)), db, {}, period, out);
            done = true;
        }(saves.db(), name, period, ReportOutput{sink, clock}, done);
        while (!done) {
            saves.saveOne();
            Saves::pause(done);
        }
        blockingWait(std::move(report));
    }
    saves.count(state);
}
BENCHMARK_CAPTURE(BM_SaveDuringReport, cashbook_date, "cashbook-date", wholeRange())
    ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BM_SaveDuringReport, cashbook_manual, "cashbook-manual", wholeRange())
    ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BM_SaveDuringReport, ledger_income, "ledger-income", wholeRange())
    ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BM_SaveDuringReport, receipt_register, "receipt-register", wholeRange())
    ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
// A year's receipts issued at once: read from a private copy, counted in a short write.
BENCHMARK_CAPTURE(BM_SaveDuringReport, receipts_issued, "receipts", GlobalSettings::defaultSettings(QDate(2025, 6, 1)))
    ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BM_SaveDuringReport, summary, "summary-alpha", wholeRange())
    ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The reference for the above: 50 saves 100 ms apart, with no report.
void BM_SavesAlone(benchmark::State& state)
{
    Saves saves(int(state.range(0)));
    const bool never = false;
    for (auto _ : state)
        for (int i = 0; i < 50; ++i) {
            saves.saveOne();
            Saves::pause(never);
        }
    saves.count(state);
}
BENCHMARK(BM_SavesAlone)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// What a save waits for at most once a report starts: the copy of the books it reads.
void BM_ReadingCopy(benchmark::State& state)
{
    AppDatabase books(booksFile(int(state.range(0))));
    books.connection();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadingCopy::make(books));
}
BENCHMARK(BM_ReadingCopy)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_SummaryOfAccounts(benchmark::State& state)
{
    renderReport(state, [](AppDatabase& d) { return report::summaryOfAccounts(d, true, wholeRange(), QDate(2026, 1, 5)); });
}
BENCHMARK(BM_SummaryOfAccounts)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    keepHeapLean(); // as the window does
    AppFonts::loadReportFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
