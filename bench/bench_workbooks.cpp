#include "backup/backup_import.h"
#include "backup/backup_layout.h"
#include "backup/confirmed_run.h"
#include "backup/safeguarded_change.h"
#include "backup/safety_copies.h"
#include "base/blocking_wait.h"
#include "backup/encoded_backup.h"
#include "database/app_database.h"
#include "database/database.h"
#include "database/head_natures.h"
#include "database/receipt_log.h"
#include "home_books_file.h"
#include "peak_rss.h"
#include "settings/global_settings.h"
#include "xlsx/workbook.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

// Backup workbooks of the benchmarks' books file (100,000 vouchers, or the
// file BENCH_BOOKS names). The export is compared with libxlsxwriter alone
// writing the same cells from memory in the same run; the restore with
// bench/openpyxl_read.py, which only reads the workbook. rss_growth_MB is
// the peak resident size above where the run started: run the export and
// its reference in processes of their own (--benchmark_filter) for it.
namespace {

struct Books {
    QTemporaryDir dir;
    QString dbPath = homeBooksFile();
    qint64 vouchers = AppDatabase(dbPath).transactions().count();

    // The books' own backup, written at its first use.
    const QString& workbookPath()
    {
        static const QString path = [this] {
            const QString p = dir.filePath("books.xlsx");
            AppDatabase db(dbPath);
            EncodedBackup::encode(db).saveAs(p);
            return p;
        }();
        return path;
    }
};

Books& books()
{
    static Books b;
    return b;
}

void BM_ExportAllTables(benchmark::State& state)
{
    Books& b = books();
    AppDatabase db(b.dbPath);
    for (auto _ : state) {
        peak_rss::reset();
        const double before = peak_rss::currentMb();
        EncodedBackup::encode(db).saveAs(b.dir.filePath("export.xlsx"));
        state.counters["rss_growth_MB"] = peak_rss::sinceResetMb() - before;
    }
    state.counters["vouchers"] = double(b.vouchers);
}
BENCHMARK(BM_ExportAllTables)->Unit(benchmark::kMillisecond)->Iterations(3);

// The seven tables as the export writes them, held in memory for the reference.
struct Records {
    QList<AccountHead> heads;
    QList<Region> regions;
    QList<Relationship> relationships;
    QList<Donor> donors;
    QList<Transaction> vouchers;
    QList<ReceiptPrint> receipts;
    QList<HeadNatureRow> natures;

    explicit Records(AppDatabase& db)
    {
        db.largeRead([&] {
            heads = db.accountHeads().select(Query{.orderBy = QStringLiteral("rowid")});
            regions = db.regions().select(Query{.orderBy = QStringLiteral("rowid")});
            relationships = db.relationships().select(Query{.orderBy = QStringLiteral("rowid")});
            donors = db.donors().select(Query{.orderBy = QStringLiteral("rowid")});
            vouchers = db.transactions().select(Query{.orderBy = QStringLiteral("transaction_date, rowid")});
            receipts = ReceiptLog::all(db);
            natures = HeadNatures::rows(db, heads);
        });
    }
};

// The same cells written straight from memory with libxlsxwriter and the
// same options; the records are read before it starts.
void BM_LibxlsxwriterAlone(benchmark::State& state)
{
    Books& b = books();
    AppDatabase db(b.dbPath);
    const Records records(db);
    const QByteArray path = QFile::encodeName(b.dir.filePath("plain.xlsx"));
    const QByteArray tmp = QFile::encodeName(b.dir.path());
    lxw_format* blank = nullptr;
    // Empty texts are written as unstyled blank cells, as the export does.
    const auto text = [&blank](lxw_worksheet* ws, int r, int c, const QString& s) {
        if (s.isEmpty())
            worksheet_write_blank(ws, r, c, blank);
        else
            worksheet_write_string(ws, r, c, s.toUtf8().constData(), nullptr);
    };
    const auto sheet = [](lxw_workbook* wb, const QString& name) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, name.toUtf8().constData());
        const QStringList header = BackupLayout::sheet(name).header();
        for (int c = 0; c < header.size(); ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), header[c].toUtf8().constData(), nullptr);
        return ws;
    };
    for (auto _ : state) {
        peak_rss::reset();
        const double before = peak_rss::currentMb();
        lxw_workbook_options options{};
        options.constant_memory = 1;
        options.tmpdir = const_cast<char*>(tmp.constData());
        lxw_workbook* wb = workbook_new_opt(path.constData(), &options);
        blank = workbook_add_format(wb);
        lxw_worksheet* heads = sheet(wb, BackupLayout::accountHeads);
        int r = 1;
        for (const AccountHead& h : records.heads) {
            text(heads, r, 0, h.id), text(heads, r, 1, h.headName), text(heads, r, 2, h.category);
            worksheet_write_number(heads, r, 3, double(h.sequence), nullptr);
            text(heads, r, 4, h.parentHead.isEmpty() ? h.headName : h.parentHead), text(heads, r, 5, h.headType);
            ++r;
        }
        lxw_worksheet* regions = sheet(wb, BackupLayout::regions);
        r = 1;
        for (const Region& g : records.regions)
            text(regions, r, 0, g.id), text(regions, r, 1, g.regionName), text(regions, r, 2, g.regionCode), ++r;
        lxw_worksheet* relationships = sheet(wb, BackupLayout::relationships);
        r = 1;
        for (const Relationship& g : records.relationships)
            text(relationships, r, 0, g.id), text(relationships, r, 1, g.relationCode), text(relationships, r, 2, g.relation), ++r;
        lxw_worksheet* donors = sheet(wb, BackupLayout::donors);
        r = 1;
        for (const Donor& d : records.donors) {
            text(donors, r, 0, d.id);
            worksheet_write_number(donors, r, 1, double(d.donorCode), nullptr);
            text(donors, r, 2, d.donorName), text(donors, r, 3, d.donorFamilyName.value_or(""));
            text(donors, r, 4, d.phoneNumber.value_or("")), text(donors, r, 5, d.email.value_or(""));
            text(donors, r, 6, d.address.value_or("")), text(donors, r, 7, d.regionCode.value_or(""));
            text(donors, r, 8, d.familyPhotoPath.value_or(""));
            ++r;
        }
        lxw_worksheet* vouchers = sheet(wb, BackupLayout::transactions);
        r = 1;
        for (const Transaction& v : records.vouchers) {
            text(vouchers, r, 0, v.id), text(vouchers, r, 1, v.headId);
            worksheet_write_number(vouchers, r, 2, v.amount, nullptr);
            text(vouchers, r, 3, v.transactionDate), text(vouchers, r, 4, v.voucherNo);
            text(vouchers, r, 5, v.memberId.value_or("")), text(vouchers, r, 6, v.description.value_or(""));
            text(vouchers, r, 7, v.remarks.value_or(""));
            if (v.preDigitizationRef)
                worksheet_write_number(vouchers, r, 8, double(*v.preDigitizationRef), nullptr);
            else
                worksheet_write_blank(vouchers, r, 8, blank);
            ++r;
        }
        lxw_worksheet* receipts = sheet(wb, BackupLayout::receipts);
        r = 1;
        for (const ReceiptPrint& p : records.receipts) {
            text(receipts, r, 0, p.voucherId), text(receipts, r, 1, p.firstPrintedAt);
            worksheet_write_number(receipts, r, 2, double(p.timesPrinted), nullptr);
            ++r;
        }
        lxw_worksheet* natures = sheet(wb, BackupLayout::headNatures);
        r = 1;
        for (const HeadNatureRow& n : records.natures)
            text(natures, r, 0, n.headId), text(natures, r, 1, n.nature), ++r;
        workbook_close(wb);
        state.counters["rss_growth_MB"] = peak_rss::sinceResetMb() - before;
    }
}
BENCHMARK(BM_LibxlsxwriterAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RestoreIntoEmptyFile(benchmark::State& state)
{
    Books& b = books();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = b.dir.filePath(QString("restored%1.db").arg(++n));
        AppDatabase db(target);
        db.connection();
        state.ResumeTiming();
        const ImportResult result = BackupImport::run(db, b.workbookPath(), BackupImport::Mode::Restore);
        if (result.hasErrors())
            state.SkipWithError(result.errors.first().toUtf8().constData());
        benchmark::DoNotOptimize(result.imported);
    }
}
BENCHMARK(BM_RestoreIntoEmptyFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// A full restore of the books from their own backup, each run on a fresh
// copy of them, with the safety copy every restore of actual books takes:
// as the command line runs it (one safeguarded change), and as the program
// does (the run measured for its question, then committed on the answer).
// The program's pair should cost little more than the command line's.
struct RestoreTarget {
    QString books;
    explicit RestoreTarget(Books& b) : books(b.dir.filePath("restore.db"))
    {
        QDir(SafetyCopies::besideBooks(books).folder()).removeRecursively();
        QFile::remove(books);
        QFile::copy(b.dbPath, books);
    }
};

const GlobalSettings& wholeBooks()
{
    static const GlobalSettings s = [] {
        GlobalSettings g = GlobalSettings::defaultSettings(QDate(2021, 6, 1));
        g.periodStart = QDate(2000, 1, 1).startOfDay();
        g.periodEnd = QDate(2100, 1, 1).startOfDay();
        return g;
    }();
    return s;
}

ImportResult restoreAsTheCommandLine(const QString& books, const QString& workbook)
{
    AppDatabase db(books);
    SafeguardedChange change(db, QDateTime::currentDateTime(), QStringLiteral("restore"));
    const ImportResult result = BackupImport::run(db, workbook, BackupImport::Mode::Restore, wholeBooks());
    change.commit();
    return result;
}

// The preview and the run as the data management screen does them, answered yes at once.
bool restoreAsTheProgram(const QString& books, const QString& workbook)
{
    Database db(std::make_unique<AppDatabase>(books));
    ConfirmedRun run(db, {workbook, ChangePreview::Kind::Restore,
                          [workbook](AppDatabase& d) {
                              return BackupImport::run(d, workbook, BackupImport::Mode::Restore, wholeBooks());
                          },
                          wholeBooks().periodStart.date(), wholeBooks().periodEnd.date(), QDateTime::currentDateTime(),
                          QStringLiteral("restore")});
    const ChangePreview preview = blockingWait(run.preview());
    run.answer(true);
    return blockingWait(run.outcome()).ending == ConfirmedRun::Outcome::Ending::Committed && !preview.result.hasErrors();
}

// Each iteration restores both ways in turn; the time is the program's,
// command_line_s the command line's and ratio the one over the other.
void BM_RestoreByTheProgramAgainstTheCommandLine(benchmark::State& state)
{
    Books& b = books();
    const QString workbook = b.workbookPath();
    for (auto _ : state) {
        const RestoreTarget first(b);
        QElapsedTimer clock;
        clock.start();
        const ImportResult plain = restoreAsTheCommandLine(first.books, workbook);
        const double commandLine = double(clock.nsecsElapsed()) / 1e9;
        const RestoreTarget second(b);
        clock.restart();
        const bool committed = restoreAsTheProgram(second.books, workbook);
        const double program = double(clock.nsecsElapsed()) / 1e9;
        if (plain.hasErrors() || !committed)
            state.SkipWithError("a restore did not commit cleanly");
        state.SetIterationTime(program);
        state.counters["command_line_s"] = commandLine;
        state.counters["ratio"] = program / commandLine;
    }
}
BENCHMARK(BM_RestoreByTheProgramAgainstTheCommandLine)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

// Reading alone: every cell of every sheet, as text.
void BM_ReadWorkbook(benchmark::State& state)
{
    Books& b = books();
    for (auto _ : state) {
        Workbook book(b.workbookPath());
        qint64 chars = 0;
        for (const QString& sheet : book.sheetNames())
            book.forEachRow(sheet, [&](const WorkbookRow& row) {
                for (int c = 0; c < row.cellCount(); ++c)
                    chars += row.cell(c).toText().size();
            });
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

// Writes the benchmark workbook for bench/openpyxl_read.py: bench_workbooks --write-workbook OUT.xlsx
void writeWorkbookFor(const char* out)
{
    QFile::remove(QString::fromLocal8Bit(out));
    QFile::copy(books().workbookPath(), QString::fromLocal8Bit(out));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--write-workbook") {
        writeWorkbookFor(argv[2]);
        return 0;
    }
    QCoreApplication app(argc, argv); // the program's restore is awaited through its event loop
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
