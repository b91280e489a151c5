#pragma once

#include "books_generator.h"
#include "database/app_database.h"
#include "database/sqlite_connection.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QDir>
#include <QTemporaryDir>

// The benchmarks' books file: the file named by BENCH_BOOKS (written with
// generate_books, e.g. 1,000,000 vouchers and 20,000 donors), or else
// 100,000 vouchers and 5,000 donors from the generator, written once per
// program run into a temporary folder.
inline QString homeBooksFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString given = qEnvironmentVariable("BENCH_BOOKS");
        if (!given.isEmpty())
            return given;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("books.db"));
        AppDatabase db(file);
        generateBooks(db, BooksSpec{});
        return file;
    }();
    return path;
}

// A financial year of the generated books (they start on 1 April 2021).
inline constexpr const char* benchPeriodStart = "2024-04-01";
inline constexpr const char* benchPeriodEnd = "2025-03-31";
// A period over every generated year: the whole books.
inline constexpr const char* wholeBooksStart = "2000-01-01";
inline constexpr const char* wholeBooksEnd = "2100-01-01";

// The bare select of the home list: the statement a reload of the period
// runs, stepped with every column read into a value, no records built.
inline qint64 bareHomeSelect(AppDatabase& db, const QString& start, const QString& end)
{
    qint64 rows = 0;
    db.rawSelect(QStringLiteral("SELECT id, head_id, amount, transaction_date, voucher_no, member_id, description, "
                                "remarks, pre_digitization_ref FROM transactions WHERE transaction_date >= ? AND "
                                "transaction_date <= ? ORDER BY transaction_date DESC, rowid DESC"),
                 {start, end}, [&rows](const SqliteStatement& st) {
                     benchmark::DoNotOptimize(st.text(0));
                     benchmark::DoNotOptimize(st.text(1));
                     benchmark::DoNotOptimize(st.real(2));
                     benchmark::DoNotOptimize(st.text(3));
                     benchmark::DoNotOptimize(st.text(4));
                     benchmark::DoNotOptimize(st.optText(5));
                     benchmark::DoNotOptimize(st.optText(6));
                     benchmark::DoNotOptimize(st.optText(7));
                     benchmark::DoNotOptimize(st.optInteger(8));
                     ++rows;
                 });
    return rows;
}
