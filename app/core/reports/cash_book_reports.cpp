// The cash book in date order and in the order of the manual ledger.
// Both spool their vouchers while they read and draw them from the spool,
// holding one day (or one manual page) at a time.
#include "reports/cash_book_reports.h"

#include "database/app_database.h"

#include "reports/pdf_helper.h"
#include "reports/report_lookups.h"
#include "reports/voucher_spool.h"

#include <vector>

using namespace report;

namespace {

// Builds two landscape cash books for a period, each listing vouchers with running income, expense
// and balance. A builder totals the selection and spools its vouchers first, then returns a
// document whose body replays the spool through a `CashBookWriter`. The body captures copies and
// the shared spool, not the database, so it can run after the builder has returned. The writer
// expects `startGroup`, the group's vouchers, then `endGroup`; group sums restart there while
// running sums carry on. The totals must be complete before the document is made, since they fill
// the summary box and set the column widths.
const QString incomeCategory = QStringLiteral("Income");
// Eleven relative widths: four leading columns that differ by report, then head, description and
// five amounts. Labels, alignments, cells and cell colours must all keep to this count.
const QList<int> columnWeights{4, 7, 8, 6, 13, 20, 10, 10, 10, 10, 10};
// Zero-based positions in `columnWeights`: the voucher's income and expense, then running income,
// running expense and balance.
const QList<qsizetype> amountColumns{6, 7, 8, 9, 10};

// Serves for the whole selection, one group and the running sums. Only `selectionTotals` fills
// `magnitude`; in the writer's own two copies it stays 0.
struct Totals {
    double income = 0;
    double expense = 0;
    double magnitude = 0; // of every amount, whatever its sign
    double balance() const { return income - expense; }
};

// The five amount columns are as wide as the widest running total needs,
// taken from the others when their weights leave them narrower.
PdfHelper::Columns columnsFor(const GlobalSettings& s, const Totals& all)
{
    // No running sum can exceed the sum of absolute amounts. Amounts of 500 and -500 end at 0 but
    // pass through 500, so the final total would be too small a measure; their magnitude of 1000
    // covers every step.
    return PdfHelper::amountColumns(columnWeights, amountColumns, PdfHelper::widestAmount(s, all.magnitude));
}

// A voucher without a head counts as income.
bool isIncome(const QHash<QString, AccountHead>& heads, const QString& headId)
{
    auto it = heads.constFind(headId);
    return it == heads.constEnd() || it->category == incomeCategory;
}

// Lets SQL add up per head and sorts the sums into income or expense here, because the category
// comes from `heads`. `extraWhere` is joined on as SQL text while only the two period dates are
// bound, so it cannot bring a placeholder of its own.
Totals selectionTotals(AppDatabase& d, const GlobalSettings& s, const QHash<QString, AccountHead>& heads,
                       const QString& extraWhere)
{
    Totals totals;
    QString sql = QStringLiteral("SELECT head_id, SUM(amount), SUM(ABS(amount)) FROM transactions WHERE "
                                 "transaction_date >= ? AND transaction_date <= ?");
    if (!extraWhere.isEmpty())
        sql += QStringLiteral(" AND ") + extraWhere;
    sql += QStringLiteral(" GROUP BY head_id");
    d.rawSelect(sql, {s.periodStartText(), s.periodEndText()}, [&](const SqliteStatement& row) {
        (isIncome(heads, row.text(0)) ? totals.income : totals.expense) += row.real(1);
        totals.magnitude += row.real(2);
    });
    return totals;
}

// The vouchers in the order they are listed, read now and drawn later.
std::shared_ptr<VoucherSpool> spooled(AppDatabase& d, const Query& query)
{
    // Shared ownership lets the body lambda be copied without copying the vouchers.
    auto spool = std::make_shared<VoucherSpool>();
    d.transactions().forEach(query, [&](const Transaction& t) { spool->append(t); });
    return spool;
}

// What both orders share: header, voucher rows with running totals, group totals.
class CashBookWriter {
public:
    // Merging the first six columns leaves one wide label cell plus the five amounts, the six
    // cells that `endGroup` writes. `m_totalColumns` is computed from `m_columns`, so it must stay
    // declared after it.
    CashBookWriter(const GlobalSettings& s, const ReportTexts& texts, QHash<QString, AccountHead> heads,
                   QHash<QString, Donor> donors, QList<Align> aligns, PdfHelper::Columns columns)
        : m_s(s), m_unknownHead(texts(QT_TRANSLATE_NOOP("Report", "Unknown"))),
          m_noDescription(texts(QT_TRANSLATE_NOOP("Report", "(No description)"))), m_heads(std::move(heads)),
          m_donors(std::move(donors)), m_aligns(std::move(aligns)), m_columns(std::move(columns)),
          m_totalColumns(m_columns.merged(0, 6))
    {
    }

    // Static because the page setup and header are needed before a writer exists. `firstLabels`
    // must hold exactly four labels; the seven added here complete the eleven columns.
    static ReportDocument document(const GlobalSettings& s, const ReportTexts& texts, QDate today, Totals all,
                                   QStringList firstLabels)
    {
        ReportDocument doc;
        doc.format = PageFormat::A4Landscape;
        doc.margins = Margins::all(24);
        QStringList labels = firstLabels;
        labels << texts(QT_TRANSLATE_NOOP("Report", "Account Head"))
               << texts(QT_TRANSLATE_NOOP("Report", "Description"))
               << texts(QT_TRANSLATE_NOOP("Report", "Income (%1)")).arg(s.currencySymbol)
               << texts(QT_TRANSLATE_NOOP("Report", "Expense (%1)")).arg(s.currencySymbol)
               << texts(QT_TRANSLATE_NOOP("Report", "Total Income"))
               << texts(QT_TRANSLATE_NOOP("Report", "Total Expense")) << texts(QT_TRANSLATE_NOOP("Report", "Balance"));
        // Made once: a million vouchers take tens of thousands of pages.
        auto header = [&](bool first) {
            BlockList h = PdfHelper::reportHeader(s.orgName, PdfHelper::periodLabel(s, texts),
                                                  texts(QT_TRANSLATE_NOOP("Report", "Cash Book")), today, texts);
            if (first)
                for (Block& b : PdfHelper::summaryBox(s.formatAmount(all.balance()), s.formatAmount(all.expense),
                                                      s.formatAmount(all.income), texts))
                    h.push_back(std::move(b));
            // Same arguments as the `columnsFor` call that sizes the writer's rows, so headings
            // and cells line up.
            h.push_back(PdfHelper::tableHeader(labels, columnsFor(s, all)));
            return h;
        };
        // `header` refers to locals by reference and must be called here; the stored lambda keeps
        // only the two finished block lists. Pages count from 0, so the summary box stands on the
        // first page alone.
        doc.header = [first = header(true), others = header(false)](int page) { return page == 0 ? first : others; };
        return doc;
    }

    // Clears the group sums but leaves `m_running`, which is how the balance carries over from one
    // day or page to the next.
    void startGroup(BlockSink& out, const QString& band)
    {
        m_group = {};
        out.add(PdfHelper::groupHeader(band));
    }

    // `firstCells` are the four leading columns; `typeColumn` is where "Income"/"Expense" stands.
    void voucher(BlockSink& out, const Transaction& t, QStringList firstCells, int typeColumn, int index)
    {
        // Looked up directly rather than through `isIncome`, since the head's name is needed as
        // well. The rule must stay the same as there, or rows would disagree with the summary box.
        const auto head = m_heads.constFind(t.headId);
        const bool income = head == m_heads.constEnd() || head->category == incomeCategory;
        (income ? m_group.income : m_group.expense) += t.amount;
        (income ? m_running.income : m_running.expense) += t.amount;
        // Both sums already include this voucher, so a row shows the state after itself: with
        // running income at 100, an income voucher of 50 prints 150.
        const QString amount = m_s.formatAmount(t.amount);
        firstCells.reserve(columnWeights.size());
        // The four leading cells grow to eleven. The amount goes under income or expense and the
        // other cell stays empty.
        firstCells << (head == m_heads.constEnd() ? m_unknownHead : head->headName) << computedDesc(t, m_donors, m_noDescription)
                   << (income ? amount : QString()) << (income ? QString() : amount)
                   << m_s.formatAmount(m_running.income) << m_s.formatAmount(m_running.expense)
                   << m_s.formatAmount(m_running.balance());
        PdfHelper::RowOptions options;
        options.aligns = m_aligns;
        // One entry per column, so the fixed indexes below exist. Columns not set here keep a
        // default, invalid `QColor`.
        options.cellColors = QList<QColor>(columnWeights.size());
        options.cellColors[typeColumn] = income ? palette::incomeGreen : palette::expenseRed;
        options.cellColors[6] = palette::incomeGreen;
        options.cellColors[7] = palette::expenseRed;
        // A balance of exactly 0 counts as positive and is drawn green.
        options.cellColors[10] = m_running.balance() >= 0 ? palette::incomeGreen : palette::expenseRed;
        RowBlock row = PdfHelper::dataRow(firstCells, index, m_columns, options);
        row.source = m_voucherName(t);
        out.add(std::move(row));
    }

    void endGroup(BlockSink& out, const QString& label)
    {
        PdfHelper::RowOptions options;
        // Six alignments for the merged layout, not the eleven of a voucher row.
        options.aligns = {Align::Left, Align::Right, Align::Right, Align::Right, Align::Right, Align::Right};
        options.bgColor = palette::paleTeal;
        options.bold = true;
        options.textColor = palette::teal;
        // The first two amounts belong to this group alone; the last three are cumulative, so the
        // balance here equals the one on the group's last voucher row.
        out.add(PdfHelper::dataRow({label, m_s.formatAmount(m_group.income), m_s.formatAmount(m_group.expense),
                                    m_s.formatAmount(m_running.income), m_s.formatAmount(m_running.expense),
                                    m_s.formatAmount(m_running.balance())},
                                   0, m_totalColumns, options));
        out.add(SpaceBlock{8});
    }

    const QHash<QString, AccountHead>& heads() const { return m_heads; }

private:
    GlobalSettings m_s;
    QString m_unknownHead;
    QString m_noDescription;
    QHash<QString, AccountHead> m_heads;
    QHash<QString, Donor> m_donors;
    QList<Align> m_aligns;
    PdfHelper::Columns m_columns;
    PdfHelper::Columns m_totalColumns;
    // Initialised from `m_s`, which therefore has to be declared earlier in the class.
    VoucherNames m_voucherName{m_s};
    Totals m_group;
    // Never reset. Each run of a body makes a new writer, so a second drawing starts from 0 again.
    Totals m_running;
};

} // namespace

ReportDocument report::cashBookDateOrder(AppDatabase& d, const GlobalSettings& s, QDate today, const ReportTexts& texts)
{
    QHash<QString, AccountHead> heads = headsById(d);
    // Two reads of every voucher in the period: the totals beside the rows.
    Totals all;
    // The task writes `all` and reads `heads` by reference, so neither may be touched until
    // `totals.get()`. It queries through the `books` it is handed, leaving `d` to the spooling
    // below.
    std::future<void> totals =
        PdfHelper::readBeside(d, [&](AppDatabase& books) { all = selectionTotals(books, s, heads, {}); });
    std::shared_ptr<VoucherSpool> spool = spooled(d, periodQuery(s, {}, {}, QStringLiteral("transaction_date ASC")));
    // Waits for the totals and rethrows an exception stored in the future. `all` may be read only
    // from here on.
    totals.get();
    ReportDocument doc = CashBookWriter::document(
        s, texts, today, all,
        {texts(QT_TRANSLATE_NOOP("Report", "Ln")), texts(QT_TRANSLATE_NOOP("Report", "Ref")),
         texts(QT_TRANSLATE_NOOP("Report", "Type")), texts(QT_TRANSLATE_NOOP("Report", "R/V"))});
    // `donorsById(d)` runs now, while the lambda is created, not when the body is drawn.
    doc.body = [spool = std::move(spool), s, texts, heads,
                donors = donorsById(d), all](BlockSink& out) {
        using A = Align;
        const QString incomeType = texts(QT_TRANSLATE_NOOP("Report", "Income")),
                      expenseType = texts(QT_TRANSLATE_NOOP("Report", "Expense"));
        const QString dayBand = texts(QT_TRANSLATE_NOOP("Report", "Date: %1")),
                      dayTotal = texts(QT_TRANSLATE_NOOP("Report", "Total of %1"));
        CashBookWriter writer(s, texts, heads, donors,
                              {A::Center, A::Center, A::Center, A::Left, A::Left, A::Left, A::Right, A::Right, A::Right,
                               A::Right, A::Right},
                              columnsFor(s, all));
        // Income heads first, then by the head's sequence; a missing head sorts as expense 999.
        auto key = [&](const Transaction& t) {
            // Pairs compare by their first part, then the second: (0, 5) precedes (0, 9), and both
            // precede (1, 1). This settles only the place in the day; `isIncome` still counts a
            // voucher without a head as income.
            auto h = heads.constFind(t.headId);
            if (h == heads.constEnd())
                return std::pair<int, qint64>(1, 999);
            return std::pair<int, qint64>(h->category == incomeCategory ? 0 : 1, h->sequence);
        };
        QList<Transaction> day;
        std::vector<std::pair<std::pair<int, qint64>, int>> order; // key, index in the day
        // Sorts and writes the collected day, then empties it. The early return makes the closing
        // call harmless when nothing was spooled.
        auto flush = [&]() {
            if (day.isEmpty())
                return;
            // Each voucher's key is looked up once, not at every comparison.
            order.clear();
            for (int i = 0; i < day.size(); ++i)
                order.emplace_back(key(day[i]), i);
            // Stable, so vouchers with equal keys keep their spooled order. Keys (1,2), (0,7),
            // (0,7) at indexes 0, 1, 2 give the order 1, 2, 0; only these small entries move, not
            // the vouchers.
            std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            const QString date = s.formatDate(day.first().transactionDate);
            writer.startGroup(out, dayBand.arg(date));
            for (int i = 0; i < day.size(); ++i) {
                const Transaction& t = day[order[size_t(i)].second];
                const bool income = isIncome(heads, t.headId);
                writer.voucher(out, t,
                               {QString::number(i + 1),
                                t.preDigitizationRef ? QString::number(*t.preDigitizationRef) : QString(),
                                income ? incomeType : expenseType, t.voucherNo},
                               2, i + 2); // shaded by line number + 1: lines 1, 3, 5… of a day
            }
            writer.endGroup(out, dayTotal.arg(date));
            day.clear();
        };
        // Relies on the query's date order: a new date means the previous day is complete.
        // Unsorted input would split a day into several groups.
        spool->forEach([&](const Transaction& t) {
            if (!day.isEmpty() && day.first().transactionDate != t.transactionDate)
                flush();
            day.append(t);
        });
        // No later date follows the last day, so it has to be written here.
        flush();
    };
    return doc;
}

namespace {

// Manual ledger page and line of a reference: page × 100 + line, floor division.
std::pair<qint64, qint64> pageAndLine(qint64 ref)
{
    const qint64 page = ref >= 0 ? ref / 100 : -((-ref + 99) / 100);
    return {page, ref - 100 * page};
}

} // namespace

ReportDocument report::cashBookManualOrder(AppDatabase& d, const GlobalSettings& s, QDate today,
                                           const ReportTexts& texts)
{
    QHash<QString, AccountHead> heads = headsById(d);
    // Must use the same condition as `withReference` below, otherwise the summary box and column
    // widths would describe other vouchers than those listed.
    const Totals all = selectionTotals(d, s, heads, QStringLiteral("pre_digitization_ref IS NOT NULL"));
    ReportDocument doc = CashBookWriter::document(
        s, texts, today, all,
        {texts(QT_TRANSLATE_NOOP("Report", "Line")), texts(QT_TRANSLATE_NOOP("Report", "Type")),
         texts(QT_TRANSLATE_NOOP("Report", "Date")), texts(QT_TRANSLATE_NOOP("Report", "R/V No"))});
    // Ascending references keep the vouchers of one page together, which the page change in the
    // body depends on.
    const Query withReference =
        periodQuery(s, QStringLiteral("pre_digitization_ref IS NOT NULL"), {}, QStringLiteral("pre_digitization_ref ASC"));
    doc.body = [spool = spooled(d, withReference), s, texts, heads, donors = donorsById(d), all](BlockSink& out) {
        using A = Align;
        const QString incomeType = texts(QT_TRANSLATE_NOOP("Report", "Income")),
                      expenseType = texts(QT_TRANSLATE_NOOP("Report", "Expense"));
        const QString pageBand = texts(QT_TRANSLATE_NOOP("Report", "Page: %1")),
                      pageTotal = texts(QT_TRANSLATE_NOOP("Report", "Total of Page %1"));
        CashBookWriter writer(s, texts, heads, donors,
                              {A::Center, A::Center, A::Left, A::Left, A::Left, A::Left, A::Right, A::Right, A::Right,
                               A::Right, A::Right},
                              columnsFor(s, all));
        // Empty until the first voucher, so `endPage` writes nothing before the first page or for
        // an empty spool. An empty optional also differs from every number, so page 0 opens its
        // group like any other.
        std::optional<qint64> currentPage;
        auto endPage = [&]() {
            if (currentPage)
                writer.endGroup(out, pageTotal.arg(*currentPage));
        };
        spool->forEach([&](const Transaction& t) {
            // The reference can be dereferenced because the query selects only vouchers that have
            // one.
            const auto [page, line] = pageAndLine(*t.preDigitizationRef);
            if (currentPage != page) {
                endPage();
                currentPage = page;
                writer.startGroup(out, pageBand.arg(page));
            }
            const bool income = isIncome(heads, t.headId);
            // The line number comes from the reference, not from counting, so gaps and repeats
            // show as they are; it also serves as the shading index.
            writer.voucher(out, t,
                           {QString::number(line), income ? incomeType : expenseType, s.formatDate(t.transactionDate),
                            t.voucherNo},
                           1, int(line));
        });
        // Closes the last page, which no page change follows.
        endPage();
    };
    return doc;
}

// `build` takes only the texts from its arguments and returns a document even for a period without
// vouchers.
ReportEntry report::cashBookDateOrderEntry()
{
    return {
        .name = QStringLiteral("cashbook-date"),
        .screen = {.title = QT_TRANSLATE_NOOP("Report", "Cash Book – Date Order"), .icon = QStringLiteral("calendar_today")},
        .baseName = [](const ReportArgs&, QDate today) { return PdfHelper::datedName(QStringLiteral("CashBook_DateOrder"), today); },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today)
            -> std::optional<BuiltReport> { return cashBookDateOrder(d, s, today, a.texts()); },
    };
}

// Differs from the date-order entry in its names, its icon and the builder it calls; it too asks
// for no arguments of its own.
ReportEntry report::cashBookManualOrderEntry()
{
    return {
        .name = QStringLiteral("cashbook-manual"),
        .screen = {.title = QT_TRANSLATE_NOOP("Report", "Cash Book – Manual Ledger Order"), .icon = QStringLiteral("menu_book")},
        .baseName = [](const ReportArgs&, QDate today) { return PdfHelper::datedName(QStringLiteral("CashBook_ManualOrder"), today); },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today)
            -> std::optional<BuiltReport> { return cashBookManualOrder(d, s, today, a.texts()); },
    };
}
