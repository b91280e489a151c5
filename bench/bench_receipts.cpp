// Giving statements of every donor in one PDF: time and peak memory for
// 1,000 and 5,000 donors with twenty gifts each (100,000 at 5,000 donors).
// rss_growth_MB (the peak resident size above where it started) should stay
// flat as the donors grow: the statements stream from a spool page by page.
// With TANDREL_BENCH_BOOKS_1000000=FILE (build/bench/generate_books FILE
// --vouchers 1000000 --donors 20000) also, on a copy of those books: a year's
// receipts as the program issues them (read from a private copy of the books,
// counted in them, drawn two to a sheet, handed over) and every donor's
// statement over the whole books. Books of
// fewer donors are refused: the statements would flatter (the default of
// generate_books is 5,000). The counter `statements` says how many were made.
// Their CPU column is the whole process's: most of the work is on other threads.
#include "books_generator.h"
#include "database/app_database.h"
#include "database/database.h"
#include "database/receipt_log.h"
#include "fonts/app_fonts.h"
#include "pdf/report_fonts.h"
#include "pdf/report_renderer.h"
#include "reports/pdf_helper.h"
#include "reports/receipt_reports.h"
#include "reports/report_entry.h"
#include "seams/clock.h"
#include "seams/report_sink.h"
#include "settings/global_settings.h"

#include <benchmark/benchmark.h>
#include <map>
#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <atomic>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString booksFile(int donors)
{
    static std::map<int, QString> files;
    if (auto it = files.find(donors); it != files.end())
        return it->second;
    const QString path = folder().filePath(QStringLiteral("books_%1.db").arg(donors));
    AppDatabase db(path);
    BooksSpec spec;
    spec.donors = donors;
    spec.vouchers = donors * 20;
    generateBooks(db, spec);
    // The hard case: every voucher a gift of a donor, spread evenly over them and over the income heads.
    db.rawStatement(QStringLiteral("CREATE TEMP TABLE income_heads AS SELECT row_number() OVER (ORDER BY id) AS n, id "
                                   "FROM account_heads WHERE category = 'Income'"));
    db.rawStatement(QStringLiteral("UPDATE transactions SET "
                                   "member_id = (SELECT id FROM donors WHERE donor_code = 1 + transactions.rowid % ?), "
                                   "head_id = (SELECT id FROM income_heads WHERE n = 1 + transactions.rowid % "
                                   "(SELECT COUNT(*) FROM income_heads))"),
                    {donors});
    return files[donors] = path;
}

double rssMb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The highest resident size while it lives, sampled every 2 ms.
class PeakRss {
public:
    PeakRss() : m_peak(rssMb()), m_thread([this] {
        while (!m_stop) {
            m_peak = std::max(m_peak.load(), rssMb());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }) {}
    double stop()
    {
        m_stop = true;
        m_thread.join();
        return m_peak;
    }

private:
    std::atomic<double> m_peak;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void BM_GivingStatements(benchmark::State& state)
{
    AppDatabase db(booksFile(int(state.range(0))));
    GlobalSettings s = GlobalSettings::defaultSettings(QDate(2021, 6, 1));
    s.periodEnd = QDate(2027, 3, 31).startOfDay(); // every generated year
    const QString out = folder().filePath(QStringLiteral("statements.pdf"));
    const PdfHelper::Build build = [&](AppDatabase& d) { return report::givingStatements(d, 0, s, QDate(2027, 4, 2)); };
    for (auto _ : state) {
        const double before = rssMb();
        PeakRss peak;
        QFile file(out);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        report::ReportRenderer::render(*PdfHelper::readDocument(db, build), file); // as the program reads: one read transaction
        file.close();
        state.counters["rss_growth_MB"] = peak.stop() - before;
        state.counters["pdf_MB"] = double(QFile(out).size()) / (1024 * 1024);
    }
}
BENCHMARK(BM_GivingStatements)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr int millionBooksDonors = 20000;

// A copy of the given million-voucher books, made once; empty without them.
QString millionBooks()
{
    static const QString path = [] {
        const QString given = qEnvironmentVariable("TANDREL_BENCH_BOOKS_1000000");
        const QString copy = folder().filePath(QStringLiteral("books_1000000.db"));
        return !given.isEmpty() && QFile::copy(given, copy) ? copy : QString();
    }();
    return path;
}

// Why the million-voucher books cannot be measured; empty when they can.
std::string millionBooksMissing()
{
    if (millionBooks().isEmpty())
        return "set TANDREL_BENCH_BOOKS_1000000";
    AppDatabase db(millionBooks());
    const qint64 donors = db.scalar(QStringLiteral("SELECT COUNT(*) FROM donors")).toLongLong();
    if (donors < millionBooksDonors)
        return QStringLiteral("the books have %1 donors, not %2: make them with generate_books FILE "
                              "--vouchers 1000000 --donors %2")
            .arg(donors)
            .arg(millionBooksDonors)
            .toStdString();
    return {};
}

void renderTimed(benchmark::State& state, const report::ReportDocument& doc, double before)
{
    const QString out = folder().filePath(QStringLiteral("million.pdf"));
    QFile file(out);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    report::ReportRenderer::render(doc, file);
    file.close();
    state.counters["rss_growth_MB"] = rssMb() - before;
    state.counters["pdf_MB"] = double(QFile(out).size()) / (1024 * 1024);
}

// What reaches it: the size of the file it was handed.
class SizeSink : public ReportSink {
public:
    QCoro::Task<bool> deliver(ReportFile report) override
    {
        bytes = QFileInfo(report.path()).size();
        co_return true;
    }
    qint64 bytes = 0;
};

void BM_YearOfReceiptsAtAMillion(benchmark::State& state)
{
    if (const std::string missing = millionBooksMissing(); !missing.empty())
        return state.SkipWithError(missing.c_str());
    Database db(std::make_unique<AppDatabase>(millionBooks()));
    GlobalSettings s = GlobalSettings::defaultSettings(QDate(2025, 6, 1));
    const FixedClock clock(QDateTime(QDate(2026, 4, 2), QTime(10, 0)));
    for (auto _ : state) {
        state.PauseTiming();
        db.runSync([](AppDatabase& d) { ReceiptLog::clear(d); }); // each run issues first copies
        state.ResumeTiming();
        const double before = rssMb();
        PeakRss peak;
        SizeSink sink; // as the command line issues them: read from a private copy, counted, drawn, handed over
        QCoro::waitFor(generateReport(report::receiptsEntry(), db, {}, s, ReportOutput{sink, clock}));
        state.counters["rss_growth_MB"] = peak.stop() - before;
        state.counters["pdf_MB"] = double(sink.bytes) / (1024 * 1024);
        state.counters["receipts"] =
            double(db.runSync([](AppDatabase& d) { return d.scalar(QStringLiteral("SELECT COUNT(*) FROM receipts")); })
                       .toLongLong());
    }
}
BENCHMARK(BM_YearOfReceiptsAtAMillion)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->MeasureProcessCPUTime();

void BM_GivingStatementsAtAMillion(benchmark::State& state)
{
    if (const std::string missing = millionBooksMissing(); !missing.empty())
        return state.SkipWithError(missing.c_str());
    AppDatabase db(millionBooks());
    GlobalSettings s = GlobalSettings::defaultSettings(QDate(2021, 6, 1));
    s.periodEnd = QDate(2027, 3, 31).startOfDay(); // every generated year
    const PdfHelper::Build build = [&](AppDatabase& d) { return report::givingStatements(d, 0, s, QDate(2027, 4, 2)); };
    // One statement for each donor with a receipt in the period (which holds every voucher).
    const qint64 statements =
        db.scalar(QStringLiteral("SELECT COUNT(DISTINCT member_id) FROM transactions WHERE %1 AND member_id IN "
                                 "(SELECT id FROM donors)")
                      .arg(report::receiptCondition()))
            .toLongLong();
    for (auto _ : state) {
        const double before = rssMb();
        PeakRss peak;
        renderTimed(state, *PdfHelper::readDocument(db, build), before);
        state.counters["rss_growth_MB"] = peak.stop() - before;
        state.counters["statements"] = double(statements);
    }
}
BENCHMARK(BM_GivingStatementsAtAMillion)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (int donors : {1000, 5000}) // before any measuring: the peak then is the reports' alone
        booksFile(donors);
    AppFonts::loadReportFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
