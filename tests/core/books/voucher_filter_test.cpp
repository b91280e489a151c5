/*
 * Builds a VoucherFilter over the same 500 loaded rows with different part sizes and requires the
 * same answers from each. The filter made as one part is the yardstick: it is first checked
 * against row numbers found by reading the vouchers directly, and the divided filters are then
 * compared with it for a range of texts and dates.
 */
#include "books/home_rows.h"
#include "books/voucher_filter.h"
#include "database/app_database.h"
#include "database/new_id.h"
#include "settings/global_settings.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

// The search texts of many rows are made in parts at once; a search finds
// what it finds over one part, rows at the parts' edges included.
TEST(VoucherFilter, TextsMadeInPartsFindWhatOnePartFinds)
{
    QTemporaryDir dir;
    AppDatabase db{QDir(dir.path()).filePath("books.db")};
    db.accountHeads().insert(AccountHeadsCompanion::insert("in", "Donation", "Income"));
    db.accountHeads().insert(AccountHeadsCompanion::insert("out", "Electricity", "Expense"));
    db.donors().insert(DonorsCompanion::insert("d", 3, "Mary", OptText("Kurian")));
    db.transaction([&] {
        for (int i = 1; i <= 500; ++i) {
            // The days run from 1 April to 29 June 2025, so the date text 2025-05 used below keeps
            // some rows and drops others.
            const QString date = QDate(2025, 4, 1).addDays(i % 90).toString(Qt::ISODate);
            db.rawStatement(QStringLiteral("INSERT INTO transactions (id, head_id, amount, transaction_date, voucher_no, "
                                           "member_id, description) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            {newId(), i % 3 ? "in" : "out", i * 1.25, date, QStringLiteral("N%1").arg(i),
                             i % 4 ? QVariant() : QVariant("d"), i % 7 ? QStringLiteral("Gift %1").arg(i) : QString()});
        }
    });
    GlobalSettings settings = GlobalSettings::defaultSettings(QDate(2026, 6, 1));
    settings.periodStart = QDate(2025, 4, 1).startOfDay();
    settings.periodEnd = QDate(2026, 3, 31).startOfDay();
    const HomeRows rows = std::move(loadHomeData(db, settings).rows);
    // Every voucher must be inside the period, or the comparisons below would run over fewer rows
    // than intended.
    ASSERT_EQ(rows.size(), 500u);

    // "n12" is in voucher numbers only: the rows it finds are known exactly.
    QList<qsizetype> numbered;
    // Finds eleven rows, N12 and N120 to N129. N112 is not among them, because the N must stand
    // right before the 12.
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows.transaction(r).voucherNo.contains(QLatin1String("N12")))
            numbered << qsizetype(r);
    }
    // A part size above the number of rows leaves everything in one part.
    const VoucherFilter whole(rows, rows.size() + 1);
    EXPECT_EQ(whole.matching(rows, QStringLiteral("n12"), QString()), numbered);
    // 500 is 71 sevens and 3 over, 7 times 64 and 52 over, and exactly twice 250, so both uneven
    // and even divisions are tried.
    for (const size_t rowsPerPart : {7u, 64u, 250u}) {
        const VoucherFilter parts(rows, rowsPerPart);
        for (const char* text : {"n12", "gift 1", "kurian", "electricity", "mary", "5", "", "nothing like it"}) {
            for (const char* date : {"", "2025-05"}) {
                EXPECT_EQ(parts.matching(rows, QLatin1String(text), QLatin1String(date)),
                          whole.matching(rows, QLatin1String(text), QLatin1String(date)))
                    << rowsPerPart << " rows a part, '" << text << "' on '" << date << "'";
            }
        }
    }
}
