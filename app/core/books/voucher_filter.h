#pragma once

#include "books/home_rows.h"
#include "books/search_index.h"

#include <memory>
#include <QFuture>

// The vouchers screen's two searches over loaded rows. The text search looks
// at the computed description and the voucher number of each row and at the
// name of each head (once per head, not per row); the date search at each
// distinct stored date once, and takes its runs of rows (a reload lists the
// rows of one date together).
class VoucherFilter {
public:
    VoucherFilter() = default;
    // The rows' texts are made in parts of `rowsPerPart` rows (up to eight) at once.
    explicit VoucherFilter(const HomeRows& rows, size_t rowsPerPart = 50000);

    // The rows (ascending) passing both searches; empty texts pass every row.
    QList<qsizetype> matching(const HomeRows& rows, const QString& text, const QString& date) const;

private:
    QList<qsizetype> matchingText(const HomeRows& rows, const QString& text) const;

    static constexpr size_t maxParts = 8;
    struct TextPart {
        qsizetype firstRow = 0;
        SearchIndex texts{2}; // computed description, voucher number
    };
    std::vector<TextPart> m_textParts; // in row order
    SearchIndex m_heads{1};                                  // per head of HomeRows::headTable()
    SearchIndex m_dates{1, SearchIndex::Folding::AsStored};  // per date of HomeRows::dates()
    struct DateRun {
        int date;        // into HomeRows::dates()
        qsizetype first; // its first row
    };
    std::vector<DateRun> m_dateRuns; // in row order, closed by the end
};

// A VoucherFilter made on a thread of Qt's pool from rows shared with the
// list, so that the list shows before its search texts are made (a third of
// a second for a million vouchers). Empty searches need no filter; the first
// other search waits for it if it is not made yet.
class BackgroundVoucherFilter {
public:
    using Making = QFuture<std::shared_ptr<const VoucherFilter>>;
    // Starts making the filter of `rows` on a thread of Qt's pool; from any
    // thread, so that a load starts it as soon as it has read the rows.
    static Making start(std::shared_ptr<const HomeRows> rows);

    // The filter of `rows`, made or in the making by start().
    void build(std::shared_ptr<const HomeRows> rows, Making making);
    // The rows (ascending) passing both searches; empty texts pass every row.
    QList<qsizetype> matching(const QString& text, const QString& date) const;

private:
    std::shared_ptr<const HomeRows> m_rows = std::make_shared<const HomeRows>();
    Making m_filter;
};
