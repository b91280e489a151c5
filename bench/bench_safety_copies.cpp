#include "backup/backup_import.h"
#include "backup/change_preview.h"
#include "backup/excel_service.h"
#include "backup/safety_copies.h"
#include "base/blocking_wait.h"
#include "database/app_database.h"
#include "database/database.h"
#include "home_books_file.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

// A safety copy of the 100,000-voucher books, as taken before every
// destructive operation: written, synced, renamed, pruned.
static void BM_SafetyCopy(benchmark::State& state)
{
    AppDatabase books(homeBooksFile());
    books.connection();
    QTemporaryDir dir;
    const SafetyCopies copies(dir.path());
    QDateTime at(QDate(2026, 12, 18), QTime(9, 0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(copies.take(books, at, QStringLiteral("restore")));
        at = at.addSecs(1);
    }
}
BENCHMARK(BM_SafetyCopy)->Unit(benchmark::kMillisecond)->Iterations(5);

// The preview of restoring the books' own 100,000-voucher backup: the
// workbook read, the restore run and rolled back, the figures counted.
static void BM_RestorePreview(benchmark::State& state)
{
    QTemporaryDir dir;
    Database books(std::make_unique<AppDatabase>(homeBooksFile()));
    const QString backup = blockingWait(ExcelService::exportAllTables(books, dir.filePath(QStringLiteral("books.xlsx"))));
    for (auto _ : state) {
        const ChangePreview preview = books.runSync([&](AppDatabase& d) {
            return ChangePreview::compute(
                d, backup, ChangePreview::Kind::Restore, [&](AppDatabase& db) { return BackupImport::run(db, backup, BackupImport::Mode::Restore); },
                QDate(2024, 4, 1), QDate(2025, 3, 31));
        });
        benchmark::DoNotOptimize(preview.after.income);
    }
}
BENCHMARK(BM_RestorePreview)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the export's steps are awaited through its event loop
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
