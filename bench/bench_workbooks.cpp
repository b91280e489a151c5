#include "backup/backup_import.h"
#include "backup/backup_tables.h"
#include "backup/encoded_backup.h"
#include "books_generator.h"
#include "database/app_database.h"
#include "xlsx/workbook.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

// Backup workbooks of a 100,000-voucher books file. The export is compared
// with libxlsxwriter alone writing the same cells in the same run; the
// restore with bench/openpyxl_read.py, which only reads the workbook.
namespace {

struct Books {
    QTemporaryDir dir;
    QString dbPath = dir.filePath("books.db");
    QString workbookPath = dir.filePath("books.xlsx");
    BackupTables tables;

    Books()
    {
        {
            AppDatabase db(dbPath);
            generateBooks(db, BooksSpec{});
            tables = BackupTables::read(db);
        }
        EncodedBackup::encode(tables).saveAs(workbookPath);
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
        const BackupTables tables = BackupTables::read(db);
        EncodedBackup::encode(tables).saveAs(b.dir.filePath("export.xlsx"));
    }
    state.counters["vouchers"] = double(b.tables.transactions.size());
}
BENCHMARK(BM_ExportAllTables)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same cells written straight from memory with libxlsxwriter and the same options.
void BM_LibxlsxwriterAlone(benchmark::State& state)
{
    Books& b = books();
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
    for (auto _ : state) {
        lxw_workbook_options options{};
        options.constant_memory = 1;
        options.tmpdir = const_cast<char*>(tmp.constData());
        lxw_workbook* wb = workbook_new_opt(path.constData(), &options);
        blank = workbook_add_format(wb);
        lxw_worksheet* heads = workbook_add_worksheet(wb, "AccountHeads");
        int r = 1;
        for (const AccountHead& h : b.tables.accountHeads) {
            text(heads, r, 0, h.id), text(heads, r, 1, h.headName), text(heads, r, 2, h.category);
            worksheet_write_number(heads, r, 3, double(h.sequence), nullptr);
            text(heads, r, 4, h.parentHead), text(heads, r, 5, h.headType);
            ++r;
        }
        lxw_worksheet* regions = workbook_add_worksheet(wb, "Regions");
        r = 1;
        for (const Region& g : b.tables.regions)
            text(regions, r, 0, g.id), text(regions, r, 1, g.regionName), text(regions, r, 2, g.regionCode), ++r;
        workbook_add_worksheet(wb, "Relationships");
        lxw_worksheet* donors = workbook_add_worksheet(wb, "Donors");
        r = 1;
        for (const Donor& d : b.tables.donors) {
            text(donors, r, 0, d.id);
            worksheet_write_number(donors, r, 1, double(d.donorCode), nullptr);
            text(donors, r, 2, d.donorName), text(donors, r, 3, d.donorFamilyName.value_or(""));
            text(donors, r, 4, d.phoneNumber.value_or("")), text(donors, r, 5, d.email.value_or(""));
            text(donors, r, 6, d.address.value_or("")), text(donors, r, 7, d.regionCode.value_or(""));
            text(donors, r, 8, d.familyPhotoPath.value_or(""));
            ++r;
        }
        lxw_worksheet* vouchers = workbook_add_worksheet(wb, "Transactions");
        r = 1;
        for (const Transaction& v : b.tables.transactions) {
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
        workbook_close(wb);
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
        const ImportResult result = BackupImport::run(db, b.workbookPath, BackupImport::Mode::Restore);
        if (result.hasErrors())
            state.SkipWithError(result.errors.first().toUtf8().constData());
        benchmark::DoNotOptimize(result.imported);
    }
}
BENCHMARK(BM_RestoreIntoEmptyFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading alone: every cell of every sheet, as text.
void BM_ReadWorkbook(benchmark::State& state)
{
    Books& b = books();
    for (auto _ : state) {
        Workbook book(b.workbookPath);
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
    QFile::copy(books().workbookPath, QString::fromLocal8Bit(out));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--write-workbook") {
        writeWorkbookFor(argv[2]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
