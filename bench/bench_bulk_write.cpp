#include "database/app_database.h"
#include "database/bulk_writer.h"
#include "database/new_id.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

// 100,000 vouchers written through the bulk writer: one transaction, a savepoint per row.
static void BM_BulkWriteVouchers(benchmark::State& state)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        AppDatabase db(dir.filePath(QStringLiteral("bench.db")));
        const QString headId = newId();
        db.accountHeads().insert(AccountHeadsCompanion::insert(headId, QStringLiteral("Donation"), QStringLiteral("Income")));
        QList<TransactionsCompanion> vouchers;
        vouchers.reserve(rows);
        for (int i = 0; i < rows; ++i)
            vouchers << TransactionsCompanion::insert(newId(), headId, 100.0 + i, QStringLiteral("2026-04-01"),
                                                      QString::number(i), OptText(), OptText(QStringLiteral("Bench")));
        state.ResumeTiming();

        BulkWriter writer(db);
        for (const auto& v : vouchers)
            writer.tryRow([&] { db.transactions().insert(v); });
        writer.commit();
        benchmark::DoNotOptimize(writer.written());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_BulkWriteVouchers)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
