// Summary of accounts and the income / expense ledgers.
#include "reports/summary_ledger_reports.h"

#include "database/app_database.h"

#include "reports/pdf_helper.h"
#include "reports/report_lookups.h"
#include "reports/voucher_spool.h"

#include <cmath>

using namespace report;

namespace {

const QString incomeCategory = QStringLiteral("Income");
const QString expenseCategory = QStringLiteral("Expense");

QString amountLabel(const GlobalSettings& s, const ReportTexts& texts)
{
    return texts(QT_TRANSLATE_NOOP("Report", "Total Amount (%1)")).arg(s.currencySymbol);
}

} // namespace

ReportDocument report::summaryOfAccounts(AppDatabase& d, bool alphabetical, const GlobalSettings& s, QDate today,
                                         const ReportTexts& texts)
{
    // Heads and vouchers are read separately and joined by head id below. All figures are ready
    // before the document is put together, so its body needs no database.
    const QList<AccountHead> heads = d.accountHeads().select();
    QHash<QString, double> totals;
    // A head's total starts at 0 the first time its id is seen, so the vouchers can come in any
    // order.
    d.transactions().forEach(periodQuery(s), [&](const Transaction& t) { totals[t.headId] += t.amount; });

    struct Line {
        AccountHead head;
        double total;
    };
    QList<Line> income, expense;
    for (const AccountHead& h : heads) {
        const double total = totals.value(h.id, 0);
        // Leaves out heads without vouchers and heads whose vouchers add up to zero or less. The
        // section totals are added up from the listed lines, so they always match what is printed.
        if (total <= 0)
            continue;
        if (h.category == incomeCategory)
            income << Line{h, total};
        else if (h.category == expenseCategory)
            expense << Line{h, total};
    }
    auto order = [alphabetical](const Line& a, const Line& b) {
        return alphabetical ? textBefore(a.head.headName, b.head.headName) : a.head.sequence < b.head.sequence;
    };
    // Stable sorts: heads that compare equal keep the order in which they were read.
    std::stable_sort(income.begin(), income.end(), order);
    std::stable_sort(expense.begin(), expense.end(), order);
    double incomeTotal = 0, expenseTotal = 0;
    for (const Line& l : income)
        incomeTotal += l.total;
    for (const Line& l : expense)
        expenseTotal += l.total;
    // No line is larger than its section's total, and the balance is no larger than both totals
    // together. Income of 700 and expense of 900 give a balance of -200, well within the 1,600
    // used here.
    const PdfHelper::Columns widths =
        PdfHelper::amountColumns({4, 2}, {1}, PdfHelper::widestAmount(s, incomeTotal + expenseTotal));

    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = {64, 32, 64, 32};
    doc.header = [org = s.orgName, period = PdfHelper::periodLabel(s, texts), texts, today](int) {
        return PdfHelper::reportHeader(org, period, texts(QT_TRANSLATE_NOOP("Report", "Summary of Accounts")), today,
                                       texts);
    };
    doc.continuedNote = PdfHelper::continuedNote(texts);
    // Captures by value, so the lines, settings, texts and widths travel with the document and
    // stay valid after this function returns.
    doc.body = [=](BlockSink& out) {
        auto section = [&](const QString& title, const QList<Line>& lines, double total) {
            out.add(PdfHelper::sectionTitle(title));
            out.add(PdfHelper::tableHeader({texts(QT_TRANSLATE_NOOP("Report", "Account Head")), amountLabel(s, texts)},
                                           widths));
            for (int i = 0; i < lines.size(); ++i)
                out.add(PdfHelper::dataRow({lines[i].head.headName, s.formatAmount(lines[i].total)}, i, widths));
            out.add(PdfHelper::subtotalRow(
                {texts(QT_TRANSLATE_NOOP("Report", "Sub Total of %1")).arg(title), s.formatAmount(total)}, widths));
        };
        section(texts(QT_TRANSLATE_NOOP("Report", "Income")), income, incomeTotal);
        out.add(SpaceBlock{20});
        section(texts(QT_TRANSLATE_NOOP("Report", "Expense")), expense, expenseTotal);
        out.add(SpaceBlock{16});
        // The balance goes first, then expense, then income; all three are strings, so a mix-up
        // would compile.
        out.add(PdfHelper::summaryBox(s.formatAmount(incomeTotal - expenseTotal), s.formatAmount(expenseTotal),
                                      s.formatAmount(incomeTotal), texts));
    };
    return doc;
}

namespace {

ReportDocument generateLedgerFull(AppDatabase& d, const QHash<QString, Donor>& donors, const QString& periodEnd,
                                  const QList<AccountHead>& heads, bool income, const GlobalSettings& s,
                                  const QString& periodStart, QDate today, const ReportTexts& texts)
{
    const QString category = income ? incomeCategory : expenseCategory;
    // The category is matched in the database by its fixed English name; only this title is
    // translated.
    const QString categoryTitle =
        income ? texts(QT_TRANSLATE_NOOP("Report", "Income")) : texts(QT_TRANSLATE_NOOP("Report", "Expense"));
    // The category's vouchers, spooled head by head: each head's run is drawn
    // from where it starts, in the order of the head names.
    struct Run {
        // Where the head's first voucher lies in the spool. Together with `count` it is enough to
        // read the run back.
        VoucherSpool::Mark start;
        qint64 count = 0;
        double total = 0;
    };
    double magnitude = 0;
    QHash<QString, Run> runs;
    // Shared, because the body captures it by value and the vouchers must last as long as any copy
    // of the document.
    auto spool = std::make_shared<VoucherSpool>();
    Run* run = nullptr;
    QString runHead;
    // Ordering by head id first puts each head's vouchers next to each other, which the runs
    // depend on. Within a head they go by date, then voucher number, then rowid to settle ties.
    d.transactions().forEach(
        Query{QStringLiteral("transaction_date >= ? AND transaction_date <= ? AND head_id IN "
                             "(SELECT id FROM account_heads WHERE category = ?)"),
              {periodStart, periodEnd, category}, QStringLiteral("head_id, transaction_date ASC, voucher_no ASC, rowid")},
        [&](const Transaction& t) {
            // The null test catches the first voucher whatever its head id. An insertion may move
            // the hash's entries, but `run` is looked up again at each change of head and so is
            // not used after a later insertion.
            if (!run || t.headId != runHead) {
                runHead = t.headId;
                run = &runs[runHead];
                // Marked before the append; after it, the run would start one voucher late.
                run->start = spool->mark();
            }
            spool->append(t);
            ++run->count;
            run->total += t.amount;
            // Sizes without their sign, so neither a subtotal nor the grand total can be larger,
            // even when some vouchers are negative.
            magnitude += std::fabs(t.amount);
        });

    struct Group {
        QString headName;
        Run run;
    };
    QList<Group> groups;
    // Puts the runs in the order of `heads`, while the spool stays in the order of head ids. Heads
    // without a voucher in the period have no run and get no group.
    for (const AccountHead& h : heads)
        if (const auto it = runs.constFind(h.id); it != runs.constEnd())
            groups << Group{h.headName, *it};

    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = Margins::all(32);
    const PdfHelper::Columns widths = PdfHelper::amountColumns({1, 6, 2}, {2}, PdfHelper::widestAmount(s, magnitude));
    // Total rows have two cells, label and amount, so the first two columns are joined for them.
    const PdfHelper::Columns totalWidths = widths.merged(0, 2);
    // The same on every page: made once.
    BlockList header = PdfHelper::reportHeader(s.orgName, PdfHelper::periodLabel(s, texts),
                                               texts(QT_TRANSLATE_NOOP("Report", "Ledger Report")), today, texts);
    header.push_back(PdfHelper::tableHeader({texts(QT_TRANSLATE_NOOP("Report", "#")),
                                             texts(QT_TRANSLATE_NOOP("Report", "Description")),
                                             texts(QT_TRANSLATE_NOOP("Report", "Amount (%1)")).arg(s.currencySymbol)},
                                            widths));
    doc.header = [header](int) { return header; };
    // Reads the vouchers back from the spool as it goes, so they are never all gathered in a list
    // here. The subtotals come from the runs, counted while spooling.
    doc.body = [=](BlockSink& out) {
        out.add(PdfHelper::sectionTitle(categoryTitle));
        // Both texts are looked up once, outside the loops. The first keeps its "%1", which is
        // filled in for each head.
        const QString subtotal = texts(QT_TRANSLATE_NOOP("Report", "Sub Total of %1"));
        const QString noDescription = texts(QT_TRANSLATE_NOOP("Report", "(No description)"));
        VoucherNames voucherName(s);
        double grand = 0;
        for (const Group& g : groups) {
            out.add(SpaceBlock{8});
            out.add(PdfHelper::band(g.headName));
            // Numbering starts again for each head: the row index runs from 0, the printed number
            // from 1.
            int i = 0;
            spool->read(g.run.start, g.run.count, [&](const Transaction& t) {
                RowBlock row = PdfHelper::dataRow({QString::number(i + 1), computedDesc(t, donors, noDescription), s.formatAmount(t.amount)},
                                                  i, widths);
                // Ties the printed row to the voucher it came from.
                row.source = voucherName(t);
                out.add(std::move(row));
                ++i;
            });
            out.add(PdfHelper::subtotalRow({subtotal.arg(g.headName), s.formatAmount(g.run.total)}, totalWidths));
            grand += g.run.total;
        }
        out.add(SpaceBlock{12});
        out.add(PdfHelper::grandTotalRow(
            {texts(QT_TRANSLATE_NOOP("Report", "Grand Total of %1")).arg(categoryTitle), s.formatAmount(grand)},
            totalWidths));
    };
    return doc;
}

} // namespace

ReportDocument report::ledger(AppDatabase& d, bool income, const GlobalSettings& s, QDate today,
                              const ReportTexts& texts)
{
    // The order asked for here becomes the order of the groups in the ledger, since the groups are
    // built by walking this list.
    const QList<AccountHead> heads = d.accountHeads().select(
        Query{QStringLiteral("category = ?"), {income ? incomeCategory : expenseCategory}, QStringLiteral("head_name ASC")});
    return generateLedgerFull(d, donorsById(d), s.periodEndText(), heads, income, s, s.periodStartText(), today, texts);
}

QString report::summaryBaseName(bool alphabetical, QDate today)
{
    return PdfHelper::datedName(alphabetical ? QStringLiteral("Summary_Alpha") : QStringLiteral("Summary_Seq"), today);
}

QString report::ledgerBaseName(bool income, QDate today)
{
    return PdfHelper::datedName(income ? QStringLiteral("Ledger_Income") : QStringLiteral("Ledger_Expense"), today);
}

ReportEntry report::summaryOfAccountsEntry(bool alphabetical)
{
    // Both summaries share one build function; the captured flag picks the sort order, the file
    // name and the screen texts.
    return {
        .name = alphabetical ? QStringLiteral("summary-alpha") : QStringLiteral("summary-seq"),
        .screen = {.title = alphabetical ? QT_TRANSLATE_NOOP("Report", "Summary of Accounts (Alphabetical)")
                                         : QT_TRANSLATE_NOOP("Report", "Summary of Accounts (Sequence)"),
                   .icon = alphabetical ? QStringLiteral("sort_by_alpha") : QStringLiteral("format_list_numbered")},
        .baseName = [alphabetical](const ReportArgs&, QDate today) { return summaryBaseName(alphabetical, today); },
        .build = [alphabetical](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today)
            -> std::optional<BuiltReport> { return summaryOfAccounts(d, alphabetical, s, today, a.texts()); },
    };
}

ReportEntry report::ledgerEntry(bool income)
{
    // Income and expense ledgers differ only by the captured flag, which also chooses the category
    // that is read.
    return {
        .name = income ? QStringLiteral("ledger-income") : QStringLiteral("ledger-expense"),
        .screen = {.title = income ? QT_TRANSLATE_NOOP("Report", "Ledger – Income") : QT_TRANSLATE_NOOP("Report", "Ledger – Expense"),
                   .icon = income ? QStringLiteral("trending_up") : QStringLiteral("trending_down")},
        .baseName = [income](const ReportArgs&, QDate today) { return ledgerBaseName(income, today); },
        .build = [income](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today)
            -> std::optional<BuiltReport> { return ledger(d, income, s, today, a.texts()); },
    };
}
