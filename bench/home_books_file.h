#pragma once

#include "books_generator.h"
#include "database/app_database.h"
#include "database/sqlite_connection.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QDir>
#include <QTemporaryDir>
#include <sqlite3.h>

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

// The bare select of the home list: the period's vouchers in the order a
// reload reads them (table order, newest stored first; the date order is
// made afterwards from the few distinct dates), on one connection, stepped
// through SQLite's C API with every column's bytes read as the sqlite3 shell
// reads them to print; no values made, no records built.
inline qint64 bareHomeSelect(AppDatabase& db, const QString& start, const QString& end)
{
    sqlite3* handle = db.connection().handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(handle,
                       "SELECT id, head_id, amount, transaction_date, voucher_no, member_id, description, remarks, "
                       "pre_digitization_ref FROM transactions WHERE transaction_date >= ? AND transaction_date <= ? "
                       "ORDER BY rowid DESC",
                       -1, &st, nullptr);
    const QByteArray from = start.toUtf8(), to = end.toUtf8();
    sqlite3_bind_text(st, 1, from.constData(), int(from.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, to.constData(), int(to.size()), SQLITE_STATIC);
    qint64 rows = 0, bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < 9; ++c) {
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            bytes += sqlite3_column_bytes(st, c);
        }
        ++rows;
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(bytes);
    return rows;
}
