/*
 * Builds three statements that set each head's total for a period beside the same period one year
 * earlier. `read` makes the figures in one pass over the vouchers and joins them to the sorted
 * heads; a StatementBuilder then holds them with copies of the settings and texts. Each statement
 * hands `document` a body that captures the builder by value, so the database is read when the
 * document is made and not when its body runs. The entries at the end wrap the three functions for
 * the list of reports.
 */
#include "reports/statements.h"

#include "database/app_database.h"
#include "reports/pdf_helper.h"

#include <algorithm>
#include <cmath>

using namespace report;

namespace Statements {

namespace {

const QString incomeCategory = QStringLiteral("Income");
const QString expenseCategory = QStringLiteral("Expense");

QString isoText(QDate d) { return d.toString(Qt::ISODate); }

// Compares ISO dates as text, which gives calendar order because year, month and day stand in that
// order at fixed width. Both ends count as inside.
bool within(const QString& date, const QString& from, const QString& to) { return date >= from && date <= to; }

// Every cell but the first holds an amount or a change: set right, as the
// last cell of a row is by default.
RowBlock amountsRight(RowBlock row)
{
    // Starts at 1 so that the first cell, the label, keeps the alignment it came with.
    for (qsizetype i = 1; i < row.cells.size(); ++i)
        for (Paragraph& p : row.cells[i].paragraphs)
            p.align = Align::Right;
    return row;
}

// A sink that sets every row's amounts right before they go on.
class AmountsRight : public BlockSink {
public:
    // Keeps only a reference, so `out` must outlive this object. `document` makes one on the stack
    // for each run of the body, which meets that.
    explicit AmountsRight(BlockSink& out) : m_out(out) {}
    void add(Block block) override
    {
        // Blocks other than rows give null here and pass through unchanged. A row is moved out,
        // aligned and put back into the same block before it goes on.
        if (auto* row = std::get_if<RowBlock>(&block))
            block = amountsRight(std::move(*row));
        m_out.add(std::move(block));
    }

private:
    BlockSink& m_out;
};

// What the three statements share: the frame, the columns of both periods,
// and the figures formatted, blank where a head had no voucher.
class StatementBuilder {
public:
    // The widths are computed from `m_figures`, not from the parameter, which has been moved from
    // by then. This relies on `m_figures` being declared before `m_twoPeriods`, since members are
    // initialized in the order of their declaration.
    StatementBuilder(const GlobalSettings& s, const ReportTexts& texts, Figures figures)
        : m_s(s), m_texts(texts), m_figures(std::move(figures)),
          m_twoPeriods(PdfHelper::amountColumns({4, 2, 2}, {1, 2}, PdfHelper::widestAmount(s, m_figures.magnitude)))
    {
    }

    ReportDocument document(const QString& title, QDate today, std::function<void(BlockSink&)> body) const
    {
        ReportDocument doc;
        doc.format = PageFormat::A4Portrait;
        doc.margins = {64, 32, 64, 32};
        // The header and body own copies of all they use, so the document can be rendered after
        // this builder is gone. The page number is ignored: every page gets the same header.
        doc.header = [org = m_s.orgName, period = PdfHelper::periodLabel(m_s, m_texts), texts = m_texts, title,
                      today](int) { return PdfHelper::reportHeader(org, period, title, today, texts); };
        doc.continuedNote = PdfHelper::continuedNote(m_texts);
        // Wraps the caller's sink for the length of one run, so the statements add plain rows and
        // none of them has to set alignment itself.
        doc.body = [body = std::move(body)](BlockSink& out) {
            AmountsRight aligned(out);
            body(aligned);
        };
        return doc;
    }

    // Blank means no voucher, not zero: a head with vouchers of 500 and -500 holds a total of 0,
    // which is still printed.
    QString amount(std::optional<double> value) const { return value ? m_s.formatAmount(*value) : QString(); }
    // For totals, which are plain numbers and cannot say that there was no voucher. Whether last
    // year's column is filled is decided for the whole statement by `hasPrevious`.
    QString previousAmount(double value) const { return hasPrevious() ? m_s.formatAmount(value) : QString(); }
    QString currentLabel() const
    {
        return m_texts(QT_TRANSLATE_NOOP("Report", "Current Period (%1)")).arg(m_s.currencySymbol);
    }
    QString previousLabel() const
    {
        return m_texts(QT_TRANSLATE_NOOP("Report", "Previous Year (%1)")).arg(m_s.currencySymbol);
    }
    // Looks at all the heads, whatever their nature. One payment last year is enough for last
    // year's total of receipts to be printed, even when that total is zero.
    bool hasPrevious() const
    {
        return std::any_of(m_figures.heads.cbegin(), m_figures.heads.cend(),
                           [](const HeadTotals& h) { return h.previous.has_value(); });
    }
    const Figures& figures() const { return m_figures; }
    const GlobalSettings& settings() const { return m_s; }
    const ReportTexts& texts() const { return m_texts; }
    // Particulars, then this period's and last year's amounts.
    const PdfHelper::Columns& twoPeriods() const { return m_twoPeriods; }

private:
    // The order of these members matters: `m_twoPeriods` is computed from `m_figures` and must
    // stay after it.
    GlobalSettings m_s;
    ReportTexts m_texts;
    Figures m_figures;
    PdfHelper::Columns m_twoPeriods;
};

// A bold line that opens a group of heads ("To Revenue receipts").
RowBlock groupLine(const StatementBuilder& b, const QString& label, int index)
{
    PdfHelper::RowOptions bold;
    bold.bold = true;
    // The two empty cells keep the row at three, one for each column of `twoPeriods`.
    return PdfHelper::dataRow({label, QString(), QString()}, index, b.twoPeriods(), bold);
}

// The heads of `nature` under `label`, if there are any; returns the rows' next index.
int headGroup(BlockSink& out, const StatementBuilder& b, const QString& label, HeadNature nature, int index)
{
    const QList<HeadTotals> heads = b.figures().ofNature(nature);
    if (heads.isEmpty())
        return index;
    out.add(groupLine(b, label, index++));
    for (const HeadTotals& h : heads)
        out.add(PdfHelper::dataRow({h.head.headName, b.amount(h.current), b.amount(h.previous)}, index++,
                                   b.twoPeriods()));
    return index;
}

} // namespace

double Figures::sum(HeadNature nature, bool previous) const
{
    double total = 0;
    // A head without a voucher in the chosen period adds 0, so the sum of an empty selection is 0
    // and not a missing value.
    for (const HeadTotals& h : heads)
        if (h.nature == nature)
            total += (previous ? h.previous : h.current).value_or(0);
    return total;
}

double Figures::sumOfCategory(const QString& category, bool previous) const
{
    double total = 0;
    // Selects by the category stored on the head, where `sum` selects by the nature worked out for
    // it, so the two may group the same heads differently.
    for (const HeadTotals& h : heads)
        if (h.head.category == category)
            total += (previous ? h.previous : h.current).value_or(0);
    return total;
}

QList<HeadTotals> Figures::ofNature(HeadNature nature) const
{
    // Keeps the order of `heads`, so rows come out in the heads' sequence without another sort.
    QList<HeadTotals> found;
    for (const HeadTotals& h : heads)
        if (h.nature == nature)
            found << h;
    return found;
}

QList<HeadTotals> Figures::ofCategory(const QString& category) const
{
    QList<HeadTotals> found;
    for (const HeadTotals& h : heads)
        if (h.head.category == category)
            found << h;
    return found;
}

Figures read(AppDatabase& d, const GlobalSettings& s)
{
    Figures f;
    const QDate start = s.periodStart.date(), end = s.periodEnd.date();
    // A day that does not exist a year earlier moves to the last day of its month: a period that
    // ends on 29 February 2024 is compared with one that ends on 28 February 2023.
    f.previousStart = start.addYears(-1);
    f.previousEnd = end.addYears(-1);
    // Dates are turned into ISO text once, because both the query and `within` compare them as
    // text.
    const QString from = isoText(start), to = isoText(end);
    const QString previousFrom = isoText(f.previousStart), previousTo = isoText(f.previousEnd);

    // Each side stays empty until a voucher falls in that period, which is how a blank cell is
    // later told from a zero.
    struct Sums {
        std::optional<double> current, previous;
    };
    QHash<QString, Sums> sums;
    // One pass over both periods (they overlap when a period is longer than a year).
    d.rawSelect(QStringLiteral("SELECT head_id, amount, transaction_date FROM transactions "
                               "WHERE transaction_date >= ? AND transaction_date <= ?"),
                {std::min(from, previousFrom), std::max(to, previousTo)}, [&](const SqliteStatement& row) {
                    const QString date = row.text(2);
                    // Both can be true when the period is longer than a year, and the voucher then
                    // counts in both totals.
                    const bool current = within(date, from, to), previous = within(date, previousFrom, previousTo);
                    // The query spans everything from the earlier start to the later end. With
                    // April to June 2024 against April to June 2023, a voucher of January 2024 is
                    // fetched and dropped here.
                    if (!current && !previous)
                        return;
                    // Comes after the test above because the lookup inserts the head: a head with
                    // vouchers only between the periods must get no entry, or it would be listed
                    // with two blank cells.
                    Sums& head = sums[row.text(0)];
                    const double amount = row.real(1);
                    // Sizes are added without their sign, so a negative voucher cannot hide the
                    // width of a positive one. A voucher that lies in both periods is added once,
                    // which is still enough to bound either period's total.
                    f.magnitude += std::abs(amount);
                    // Two separate tests rather than an else, because of vouchers that lie in both
                    // periods.
                    if (current)
                        head.current = head.current.value_or(0) + amount;
                    if (previous)
                        head.previous = head.previous.value_or(0) + amount;
                });

    QList<AccountHead> heads = d.accountHeads().select();
    // A stable sort, so heads with the same sequence number stay in the order the database gave
    // them.
    std::stable_sort(heads.begin(), heads.end(),
                     [](const AccountHead& a, const AccountHead& b) { return a.sequence < b.sequence; });
    const QHash<QString, HeadNature> natures = HeadNatures::of(d, heads);
    for (const AccountHead& h : heads) {
        const auto it = sums.constFind(h.id);
        // Drops heads without a voucher in either period and heads of any other category. The
        // vouchers of such a head remain in the magnitude, which is an upper limit and may be
        // larger than needed.
        if (it == sums.constEnd() || (h.category != incomeCategory && h.category != expenseCategory))
            continue;
        f.heads << HeadTotals{h, natures.value(h.id), it->current, it->previous};
    }
    return f;
}

ReportDocument receiptsAndPayments(AppDatabase& d, const GlobalSettings& s, QDate today, const ReportTexts& texts)
{
    // The figures are read here, while the database is at hand; the body below works only from its
    // copy of the builder.
    const StatementBuilder b(s, texts, read(d, s));
    return b.document(texts(QT_TRANSLATE_NOOP("Report", "Receipts and Payments Account")), today, [b](BlockSink& out) {
        const Figures& f = b.figures();
        // Taken from the captured builder and not from the parameter of the same name, which is a
        // reference that may be gone when the body runs.
        const ReportTexts& texts = b.texts();
        // Adds up several natures for one period, so that each side's list of natures is written
        // once and used for both years.
        auto total = [&](std::initializer_list<HeadNature> natures, bool previous) {
            double sum = 0;
            for (HeadNature n : natures)
                sum += f.sum(n, previous);
            return sum;
        };
        // Opening balances stand on the receipts side, so the closing balance below already
        // includes them.
        const std::initializer_list<HeadNature> receiptSide{HeadNature::OpeningBalance, HeadNature::RevenueReceipt,
                                                            HeadNature::CapitalReceipt};
        const std::initializer_list<HeadNature> paymentSide{HeadNature::RevenuePayment, HeadNature::CapitalPayment};
        const double received = total(receiptSide, false), receivedBefore = total(receiptSide, true);
        // With an opening balance of 1,000, receipts of 5,000 and payments of 4,200, `received` is
        // 6,000 and `closing` is 1,800. The payments side then shows 4,200 + 1,800 = 6,000, the
        // same total as the receipts side.
        const double closing = received - total(paymentSide, false);
        const double closingBefore = receivedBefore - total(paymentSide, true);

        out.add(PdfHelper::sectionTitle(texts(QT_TRANSLATE_NOOP("Report", "Receipts"))));
        out.add(PdfHelper::tableHeader(
            {texts(QT_TRANSLATE_NOOP("Report", "Particulars")), b.currentLabel(), b.previousLabel()}, b.twoPeriods()));
        // The index runs on through the three groups, so the rows are counted as one table even
        // when a group is empty.
        int index =
            headGroup(out, b, texts(QT_TRANSLATE_NOOP("Report", "To Opening balances")), HeadNature::OpeningBalance, 0);
        index = headGroup(out, b, texts(QT_TRANSLATE_NOOP("Report", "To Revenue receipts")), HeadNature::RevenueReceipt,
                          index);
        headGroup(out, b, texts(QT_TRANSLATE_NOOP("Report", "To Capital receipts")), HeadNature::CapitalReceipt, index);
        out.add(PdfHelper::subtotalRow({texts(QT_TRANSLATE_NOOP("Report", "Total")),
                                        b.settings().formatAmount(received), b.previousAmount(receivedBefore)},
                                       b.twoPeriods()));
        out.add(SpaceBlock{20});

        out.add(PdfHelper::sectionTitle(texts(QT_TRANSLATE_NOOP("Report", "Payments"))));
        out.add(PdfHelper::tableHeader(
            {texts(QT_TRANSLATE_NOOP("Report", "Particulars")), b.currentLabel(), b.previousLabel()}, b.twoPeriods()));
        // The payments are a table of their own, so the index starts again from 0.
        index =
            headGroup(out, b, texts(QT_TRANSLATE_NOOP("Report", "By Revenue payments")), HeadNature::RevenuePayment, 0);
        index = headGroup(out, b, texts(QT_TRANSLATE_NOOP("Report", "By Capital payments")), HeadNature::CapitalPayment,
                          index);
        // The closing balance is an ordinary row in bold and takes the next index after the
        // payments. It is printed even when it is zero.
        PdfHelper::RowOptions bold;
        bold.bold = true;
        out.add(PdfHelper::dataRow({texts(QT_TRANSLATE_NOOP("Report", "By Closing balance")),
                                    b.settings().formatAmount(closing), b.previousAmount(closingBefore)},
                                   index, b.twoPeriods(), bold));
        // The two sides are equal: closing = opening + receipts − payments.
        out.add(PdfHelper::subtotalRow({texts(QT_TRANSLATE_NOOP("Report", "Total")),
                                        b.settings().formatAmount(received), b.previousAmount(receivedBefore)},
                                       b.twoPeriods()));
    });
}

ReportDocument incomeAndExpenditure(AppDatabase& d, const GlobalSettings& s, QDate today, const ReportTexts& texts)
{
    // Opening balances and capital items are read with the rest but not printed, since the
    // sections below ask only for the two revenue natures.
    const StatementBuilder b(s, texts, read(d, s));
    return b.document(texts(QT_TRANSLATE_NOOP("Report", "Income and Expenditure Account")), today, [b](BlockSink& out) {
        const Figures& f = b.figures();
        const ReportTexts& texts = b.texts();
        const GlobalSettings& st = b.settings();
        // Prints one whole table. With no heads of this nature the title, header and a zero total
        // still appear.
        auto section = [&](const QString& title, HeadNature nature, const QString& totalLabel) {
            out.add(PdfHelper::sectionTitle(title));
            out.add(PdfHelper::tableHeader(
                {texts(QT_TRANSLATE_NOOP("Report", "Account Head")), b.currentLabel(), b.previousLabel()},
                b.twoPeriods()));
            int index = 0;
            for (const HeadTotals& h : f.ofNature(nature))
                out.add(PdfHelper::dataRow({h.head.headName, b.amount(h.current), b.amount(h.previous)}, index++,
                                           b.twoPeriods()));
            out.add(PdfHelper::subtotalRow(
                {totalLabel, st.formatAmount(f.sum(nature, false)), b.previousAmount(f.sum(nature, true))},
                b.twoPeriods()));
        };
        section(texts(QT_TRANSLATE_NOOP("Report", "Income")), HeadNature::RevenueReceipt,
                texts(QT_TRANSLATE_NOOP("Report", "Total Income")));
        out.add(SpaceBlock{20});
        section(texts(QT_TRANSLATE_NOOP("Report", "Expenditure")), HeadNature::RevenuePayment,
                texts(QT_TRANSLATE_NOOP("Report", "Total Expenditure")));
        out.add(SpaceBlock{16});

        const double excess = f.sum(HeadNature::RevenueReceipt, false) - f.sum(HeadNature::RevenuePayment, false);
        const double excessBefore = f.sum(HeadNature::RevenueReceipt, true) - f.sum(HeadNature::RevenuePayment, true);
        // Each period's result on the line that names it: a surplus this year
        // and a deficit last year fill one cell of each line.
        auto side = [&](double value, bool surplus, bool previous) {
            // Tested first, because without vouchers last year the result is 0 and would otherwise
            // be printed as a surplus of nothing.
            if (previous && !b.hasPrevious())
                return QString();
            if ((value >= 0) != surplus) // nothing over nothing counts as an excess of income
                return QString();
            // The sign is dropped because the line's label already says which way the difference
            // goes.
            return st.formatAmount(std::abs(value));
        };
        // The current result belongs to one of the two lines, so at least one is printed; the
        // second appears only when last year went the other way.
        for (const bool surplus : {true, false}) {
            const QString current = side(excess, surplus, false), previous = side(excessBefore, surplus, true);
            if (current.isEmpty() && previous.isEmpty())
                continue;
            out.add(PdfHelper::grandTotalRow(
                {surplus ? texts(QT_TRANSLATE_NOOP("Report", "Excess of income over expenditure"))
                         : texts(QT_TRANSLATE_NOOP("Report", "Excess of expenditure over income")),
                 current, previous},
                b.twoPeriods()));
        }
    });
}

ReportDocument yearOnYear(AppDatabase& d, const GlobalSettings& s, QDate today, const ReportTexts& texts)
{
    const StatementBuilder b(s, texts, read(d, s));
    return b.document(texts(QT_TRANSLATE_NOOP("Report", "Year-on-Year Summary")), today, [b](BlockSink& out) {
        const Figures& f = b.figures();
        const ReportTexts& texts = b.texts();
        const GlobalSettings& st = b.settings();
        // A change is at most the two years' sizes together, which the magnitude counts.
        const PdfHelper::Columns widths =
            PdfHelper::amountColumns({4, 2, 2, 2, 1}, {1, 2, 3}, PdfHelper::widestAmount(st, f.magnitude));
        auto changeCells = [&](double current, std::optional<double> previous) {
            // A missing year counts as 0, so a head that is new this year shows its whole amount
            // as the change.
            const double change = current - previous.value_or(0);
            // Blank when there is nothing to divide by. From 1,000 to 1,200 the cell reads +20.0%.
            // Dividing by the size of the old figure keeps the sign of the change: from -200 to
            // -100 is +50.0%, not -50.0%.
            const QString percent = previous && *previous != 0
                                        ? QString::asprintf("%+.1f%%", change / std::abs(*previous) * 100)
                                        : QString();
            return QStringList{st.formatAmount(change), percent};
        };
        auto section = [&](const QString& category, const QString& title) {
            out.add(PdfHelper::sectionTitle(title));
            out.add(PdfHelper::tableHeader({texts(QT_TRANSLATE_NOOP("Report", "Account Head")), b.currentLabel(),
                                            b.previousLabel(),
                                            texts(QT_TRANSLATE_NOOP("Report", "Change (%1)")).arg(st.currencySymbol),
                                            texts(QT_TRANSLATE_NOOP("Report", "Change %"))},
                                           widths));
            int index = 0;
            // A head with 300 last year and no voucher this year shows a blank current cell, a
            // change of -300 and -100.0%.
            for (const HeadTotals& h : f.ofCategory(category))
                out.add(PdfHelper::dataRow(QStringList{h.head.headName, b.amount(h.current), b.amount(h.previous)}
                                               + changeCells(h.current.value_or(0), h.previous),
                                           index++, widths));
            // The percentage of the total is worked out from the two totals, not from the
            // percentages of the rows.
            const double total = f.sumOfCategory(category, false), before = f.sumOfCategory(category, true);
            out.add(
                PdfHelper::subtotalRow(QStringList{texts(QT_TRANSLATE_NOOP("Report", "Total %1")).arg(title),
                                                   st.formatAmount(total), b.previousAmount(before)} +
                                           changeCells(total, b.hasPrevious() ? std::optional(before) : std::nullopt),
                                       widths));
        };
        // Sections go by category here, so heads of every nature are listed under their category,
        // not just the revenue items.
        section(incomeCategory, texts(QT_TRANSLATE_NOOP("Report", "Income")));
        out.add(SpaceBlock{20});
        section(expenseCategory, texts(QT_TRANSLATE_NOOP("Report", "Expense")));
    });
}

namespace {

using Builder = ReportDocument (*)(AppDatabase&, const GlobalSettings&, QDate, const ReportTexts&);

// The three statements differ only in their texts and in `builder`, a plain function pointer that
// the build function keeps by value. The language comes from the arguments of each run.
ReportEntry statementEntry(QString name, QString title, QString icon, QString filePrefix, Builder builder)
{
    return {
        .name = std::move(name),
        .screen = {.section = ReportSection::Statements, .title = std::move(title), .icon = std::move(icon)},
        .baseName = [filePrefix](const ReportArgs&, QDate today) { return PdfHelper::datedName(filePrefix, today); },
        .build = [builder](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today)
            -> std::optional<BuiltReport> { return builder(d, s, today, a.texts()); },
    };
}

} // namespace

ReportEntry receiptsPaymentsEntry()
{
    // QT_TRANSLATE_NOOP only marks the title for translation; the entry carries the English source
    // text.
    return statementEntry(QStringLiteral("receipts-payments"), QT_TRANSLATE_NOOP("Report", "Receipts and Payments Account"),
                          QStringLiteral("account_balance"), QStringLiteral("ReceiptsPayments"), receiptsAndPayments);
}

ReportEntry incomeExpenditureEntry()
{
    return statementEntry(QStringLiteral("income-expenditure"), QT_TRANSLATE_NOOP("Report", "Income and Expenditure Account"),
                          QStringLiteral("assessment"), QStringLiteral("IncomeExpenditure"), incomeAndExpenditure);
}

ReportEntry yearOnYearEntry()
{
    return statementEntry(QStringLiteral("year-on-year"), QT_TRANSLATE_NOOP("Report", "Year-on-Year Summary"),
                          QStringLiteral("compare_arrows"), QStringLiteral("YearOnYear"), yearOnYear);
}

} // namespace Statements
