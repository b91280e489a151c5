/*
 * Sums the period's transactions per account head, gathers the heads under their parents and
 * prints an income and an expense section followed by a box with the balance. The sums per head
 * are made once and shared by both sections. Rows, subtotals and balance all derive from the same
 * two lists of parents, so they agree with each other. One flag chooses the order of rows, the
 * title and the file name.
 */
#include "reports/parent_summary_report.h"

#include "database/app_database.h"
#include "reports/pdf_helper.h"
#include "reports/region_groups.h"
#include "reports/report_lookups.h"

#include <algorithm>
#include <QHash>

using namespace report;

namespace {

// One printed row: all heads of a category that share a parent name.
struct ParentTotal {
    QString name;
    double total = 0;
    qint64 sequence = 0; // the smallest of its heads
};

// A head without a parent stands for itself. A head "Rent" with no parent and another head whose
// parent is "Rent" therefore end up in the same row.
QString parentNameOf(const AccountHead& head)
{
    const QString parent = head.parentHead.trimmed();
    return parent.isEmpty() ? head.headName : parent;
}

// Groups the heads of one category by parent name, then sorts the rows. Names are matched exactly
// when grouping, while the sorting ignores case.
QList<ParentTotal> parentsOf(const QList<AccountHead>& heads, const QString& category,
                             const QHash<QString, double>& totals, bool alphabetical)
{
    QList<ParentTotal> parents;
    QHash<QString, qsizetype> indexByName;
    for (const AccountHead& head : heads) {
        if (head.category != category)
            continue;
        const double total = totals.value(head.id);
        // Skips heads whose sum is zero or less, before they can create a row. They count neither
        // in the parent's total nor in its sequence.
        if (!(total > 0))
            continue;
        const QString name = parentNameOf(head);
        auto it = indexByName.constFind(name);
        if (it == indexByName.constEnd()) {
            // The map stores the position and not a pointer, because the list may move its
            // elements when it grows. The size is taken before the append, so it is the index of
            // the new row, which starts at 0 and gets its first amount below.
            it = indexByName.insert(name, parents.size());
            parents << ParentTotal{name, 0, head.sequence};
        }
        ParentTotal& parent = parents[*it];
        parent.total += total;
        // Heads with the sequences 7 and 3 place their parent at 3.
        parent.sequence = std::min(parent.sequence, head.sequence);
    }
    const auto nameBefore = [](const ParentTotal& a, const ParentTotal& b) { return a.name.toLower() < b.name.toLower(); };
    if (alphabetical)
        std::stable_sort(parents.begin(), parents.end(), nameBefore);
    else
        std::stable_sort(parents.begin(), parents.end(), [&](const ParentTotal& a, const ParentTotal& b) {
            // Parents with the same sequence are put in order of name.
            return a.sequence != b.sequence ? a.sequence < b.sequence : nameBefore(a, b);
        });
    return parents;
}

} // namespace

ReportDocument report::parentSummary(AppDatabase& d, bool alphabetical, const GlobalSettings& s, QDate today,
                                     const ReportTexts& texts)
{
    const QList<AccountHead> heads = d.accountHeads().select();
    QHash<QString, double> totals;
    // No further condition is given, so transactions without a member count here too, unlike in
    // the dues reports.
    d.transactions().forEach(periodQuery(s), [&](const Transaction& t) { totals[t.headId] += t.amount; });

    // The category must match exactly; a head of any other category appears in neither section.
    const QList<ParentTotal> income = parentsOf(heads, QStringLiteral("Income"), totals, alphabetical);
    const QList<ParentTotal> expense = parentsOf(heads, QStringLiteral("Expense"), totals, alphabetical);
    const auto sumOf = [](const QList<ParentTotal>& parents) {
        double sum = 0;
        for (const ParentTotal& p : parents)
            sum += p.total;
        return sum;
    };
    const double incomeTotal = sumOf(income), expenseTotal = sumOf(expense);
    // Neither total can be negative, as only positive sums were kept, so their sum is at least as
    // large as any amount printed. Income of 900 and expense of 400 give 1300, against a balance
    // of 500.
    const PdfHelper::Columns widths =
        PdfHelper::amountColumns({4, 2}, {1}, PdfHelper::widestAmount(s, incomeTotal + expenseTotal));

    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = Margins{64, 32, 64, 32};
    const QString title = alphabetical ? texts(QT_TRANSLATE_NOOP("Report", "Summary of Parent Accounts (Alphabetical)"))
                                       : texts(QT_TRANSLATE_NOOP("Report", "Summary of Parent Accounts (Sequence)"));
    // Captures copies, because the document is used after this function has returned.
    doc.header = [=](int) {
        return PdfHelper::reportHeader(s.orgName, PdfHelper::periodLabel(s, texts), title, today, texts);
    };
    doc.continuedNote = PdfHelper::continuedNote(texts);
    doc.body = [=](BlockSink& out) {
        const QStringList labels{texts(QT_TRANSLATE_NOOP("Report", "Parent Head")),
                                 texts(QT_TRANSLATE_NOOP("Report", "Total Amount (%1)")).arg(s.currencySymbol)};
        // Prints one section. Without parents the title, the column heads and a subtotal of zero
        // still appear.
        const auto section = [&](const QString& caption, const QList<ParentTotal>& parents, double total) {
            out.add(PdfHelper::sectionTitle(caption));
            out.add(PdfHelper::tableHeader(labels, widths, centered(2)));
            for (qsizetype i = 0; i < parents.size(); ++i)
                out.add(PdfHelper::dataRow({parents[i].name, s.formatAmount(parents[i].total)}, int(i), widths));
            out.add(PdfHelper::subtotalRow(
                {texts(QT_TRANSLATE_NOOP("Report", "Sub Total of %1")).arg(caption), s.formatAmount(total)}, widths));
        };
        section(texts(QT_TRANSLATE_NOOP("Report", "Income")), income, incomeTotal);
        out.add(SpaceBlock{20});
        section(texts(QT_TRANSLATE_NOOP("Report", "Expense")), expense, expenseTotal);
        out.add(SpaceBlock{16});
        // The order of arguments is balance, expense, income; all three are texts, so the compiler
        // would not notice a swap.
        out.add(PdfHelper::summaryBox(s.formatAmount(incomeTotal - expenseTotal), s.formatAmount(expenseTotal),
                                      s.formatAmount(incomeTotal), texts));
    };
    return doc;
}

// The middle part keeps the files of the two orders apart when both are made on the same day.
QString report::parentSummaryBaseName(bool alphabetical, QDate today)
{
    return QStringLiteral("ParentSummary_%1_%2")
        .arg(alphabetical ? QStringLiteral("Alpha") : QStringLiteral("Seq"), PdfHelper::fileDate(today));
}

// Called once for each order. The lambdas capture the flag by value, since they are called after
// this function has returned, and the run's arguments supply only the texts.
ReportEntry report::parentSummaryEntry(bool alphabetical)
{
    return {
        .name = alphabetical ? QStringLiteral("parent-summary-alpha") : QStringLiteral("parent-summary-seq"),
        .screen = {.section = ReportSection::Advanced,
                   .title = alphabetical ? QT_TRANSLATE_NOOP("Report", "Summary of Parent Accounts (Alphabetical)")
                                         : QT_TRANSLATE_NOOP("Report", "Summary of Parent Accounts (Sequence)"),
                   .icon = alphabetical ? QStringLiteral("sort_by_alpha") : QStringLiteral("format_list_numbered")},
        .baseName = [alphabetical](const ReportArgs&, QDate today) { return parentSummaryBaseName(alphabetical, today); },
        .build = [alphabetical](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today)
            -> std::optional<BuiltReport> { return parentSummary(d, alphabetical, s, today, a.texts()); },
    };
}
