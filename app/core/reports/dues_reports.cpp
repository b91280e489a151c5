/*
 * Adds up what each member paid to one account head, or to two to six heads side by side, and lays
 * the sums out as a table grouped by region. Each report works in two steps: the builder reads
 * heads, groups and payments from the database at once, then returns a document whose header and
 * body lambdas work from their own copies of those results. Bad input is handled on two levels:
 * the command line readers throw a ReportArgumentError with a message, while the builders return
 * std::nullopt. The two entries at the end tie reader, builder and file name together.
 */
#include "reports/dues_reports.h"

#include "database/database.h"
#include "reports/pdf_helper.h"
#include "reports/region_groups.h"
#include "reports/report_arguments.h"
#include "reports/report_lookups.h"

#include <algorithm>
#include <cmath>
#include <QHash>
#include <QSet>

using namespace report;

namespace {

// Explains the empty cells that amountOrBlank leaves, so both reports end with it.
BlockList closingNote(const ReportTexts& texts)
{
    return {SpaceBlock{8}, TextBlock{Paragraph{
                               texts(QT_TRANSLATE_NOOP("Report", "A blank amount means dues are yet to be collected.")),
                               pdfStyle(palette::grey, 8), Align::Left, 0}}};
}

// With a region code the groups must not be empty, since first() needs an element. Both builders
// return before this call when there are none.
QString scopeOf(const std::optional<QString>& regionCode, const QList<RegionGroup>& groups, const ReportTexts& texts)
{
    return regionCode ? groups.first().label : texts(QT_TRANSLATE_NOOP("Report", "All Regions"));
}

// A sum of zero or less gives an empty cell: payments of 100 and -100 leave the member's amount
// blank.
QString amountOrBlank(const GlobalSettings& s, double amount) { return amount > 0 ? s.formatAmount(amount) : QString(); }

// The member count is worded first, singular or plural, and then put into the outer text: 3 and 12
// give "  (3 of 12 members paid)". The leading spaces set it off from the label it is appended to.
QString paidCount(qsizetype paid, qsizetype members, const ReportTexts& texts)
{
    return texts(QT_TRANSLATE_NOOP("Report", "  (%1 of %2 paid)"))
        .arg(paid)
        .arg(texts.count(members, QT_TRANSLATE_NOOP("Report", "%1 member"), QT_TRANSLATE_NOOP("Report", "%1 members")));
}

// With all regions and no donors at all there is nothing to list.
void requireMembers(Database& db, const std::optional<QString>& regionCode)
{
    // A chosen region passes without a count, even if nobody belongs to it.
    if (regionCode)
        return;
    if (db.runSync([](AppDatabase& d) { return d.donors().count(); }) == 0)
        throw ReportArgumentError{ReportArgumentError::Unknown, QStringLiteral("There are no members.")};
}

// Needs at least one argument, as args[0] is read without a check; the region at index 1 may be
// absent. Head, region and member count are looked at in this order, so the first one that throws
// decides the message.
ReportArgs duesArguments(Database& db, const QStringList& args)
{
    const QString head = requiredHead(db, args[0]);
    const std::optional<QString> region = knownRegion(db, args, 1);
    requireMembers(db, region);
    return ReportArgs{.regionCode = region, .headId = head};
}

// HEAD HEAD [HEAD…] [--region REGION_CODE]
ReportArgs comprehensiveDuesArguments(Database& db, const QStringList& args)
{
    QStringList heads;
    std::optional<QString> region;
    // The region option may stand anywhere among the heads: "A --region N B" gives the heads A and
    // B and the region N. If it is given more than once, the last one counts.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--region")) {
            if (i + 1 >= args.size())
                throw ReportArgumentError{ReportArgumentError::Invalid, QStringLiteral("--region needs a region code.")};
            // The increment moves on to the code itself, so that the loop does not take it for
            // another head.
            region = knownRegion(db, args, ++i);
        } else {
            heads << args[i];
        }
    }
    // Counted before the heads are looked up, so a wrong number is reported ahead of an unknown
    // head. The limits must match those in comprehensiveDues, which would otherwise stop without
    // this message.
    if (heads.size() < 2 || heads.size() > 6)
        throw ReportArgumentError{ReportArgumentError::Invalid,
                                  QStringLiteral("dues-comprehensive needs 2 to 6 account heads, not %1.").arg(heads.size())};
    QStringList ids;
    for (const QString& head : heads) {
        const QString id = requiredHead(db, head);
        // Compared by id and not by the text typed, so two different texts that lead to the same
        // head are caught too.
        if (ids.contains(id))
            throw ReportArgumentError{ReportArgumentError::Invalid,
                                      QStringLiteral("The account head \"%1\" is given twice.").arg(head)};
        ids << id;
    }
    requireMembers(db, region);
    return ReportArgs{.regionCode = region, .headIds = ids};
}

// All three values go into one arg() call, which fills the places in a single pass. With chained
// calls, a "%1" inside a region code would be replaced by the next value.
QString dated(const QString& prefix, const std::optional<QString>& regionCode, QDate today)
{
    return QStringLiteral("%1_%2_%3").arg(prefix, regionCode.value_or(QStringLiteral("All")), PdfHelper::fileDate(today));
}

} // namespace

// Sums the head's payments per member first, then walks the region groups and looks each member up
// in those sums. Every printed total is built from the listed members, not from the payments read.
std::optional<ReportDocument> report::duesReport(AppDatabase& d, const QString& headId,
                                                 const std::optional<QString>& regionCode, const GlobalSettings& s,
                                                 QDate today, const ReportTexts& texts)
{
    const std::optional<AccountHead> head = d.accountHeads().selectOne(Query{QStringLiteral("id = ?"), {headId}, {}});
    if (!head)
        return std::nullopt;
    // No groups means no table to print, and scopeOf below relies on there being at least one.
    const QList<RegionGroup> groups = regionGroups(d, regionCode, texts);
    if (groups.isEmpty())
        return std::nullopt;
    // With a single group the subtotal would only repeat the final total, so it is left out and
    // the last row gets another label.
    const bool several = groups.size() >= 2;

    QHash<QString, double> paid;
    // Adds absolute amounts, so it is at least as large as any sum printed later: 500 and -200
    // give 700, while the total is 300. It only serves to size the amount column.
    double magnitude = 0;
    // The query does not filter by region, so sums of members outside a chosen region are gathered
    // too but never looked up. The NOT NULL condition is what allows memberId to be dereferenced
    // in the callback.
    d.transactions().forEach(periodQuery(s, QStringLiteral("head_id = ? AND member_id IS NOT NULL"), {headId}),
                             [&](const Transaction& t) {
                                 paid[*t.memberId] += t.amount;
                                 magnitude += std::fabs(t.amount);
                             });

    // The weights are for number, member and amount; the second list names column 2 as the one
    // that must hold the widest amount.
    const PdfHelper::Columns widths = PdfHelper::amountColumns({1, 6, 2}, {2}, PdfHelper::widestAmount(s, magnitude));
    const QString title = texts(QT_TRANSLATE_NOOP("Report", "Dues Report: %1 - %2"))
                              .arg(head->headName, scopeOf(regionCode, groups, texts));
    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = Margins::all(32);
    // Captured by value because the document is returned and its lambdas run after this function's
    // locals are gone. The same holds for the body.
    doc.header = [=](int) {
        BlockList header = PdfHelper::reportHeader(s.orgName, PdfHelper::periodLabel(s, texts), title, today, texts);
        header.push_back(PdfHelper::tableHeader({texts(QT_TRANSLATE_NOOP("Report", "Sl #")),
                                                 texts(QT_TRANSLATE_NOOP("Report", "Member Details")),
                                                 texts(QT_TRANSLATE_NOOP("Report", "Paid (%1)")).arg(s.currencySymbol)},
                                                widths, centered(3)));
        return header;
    };
    doc.body = [=](BlockSink& out) {
        const PdfHelper::RowOptions bodyRow = PdfHelper::RowOptions::aligned({Align::Center, Align::Left, Align::Right});
        const QString groupTotalLabel = texts(QT_TRANSLATE_NOOP("Report", "Total of %1"));
        double grandTotal = 0;
        qsizetype paidMembers = 0, members = 0;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const RegionGroup& group = groups[g];
            startGroup(out, g, group, several, texts);
            double groupTotal = 0;
            qsizetype groupPaid = 0;
            for (qsizetype i = 0; i < group.members.size(); ++i) {
                const Donor& m = group.members[i];
                // value() gives 0 for a member without payments, so unpaid members are still
                // listed, with a blank amount.
                const double amount = paid.value(m.id);
                groupTotal += amount;
                // The same test as in amountOrBlank, so the paid count agrees with the number of
                // filled cells.
                if (amount > 0)
                    ++groupPaid;
                // Numbering starts again at 1 in each region.
                out.add(PdfHelper::dataRow({QString::number(i + 1), memberLabel(m), amountOrBlank(s, amount)}, int(i), widths,
                                           bodyRow));
            }
            if (several)
                out.add(PdfHelper::subtotalRow(
                    {QString(), groupTotalLabel.arg(group.label) + paidCount(groupPaid, group.members.size(), texts),
                     s.formatAmount(groupTotal)},
                    widths));
            // Runs for a single group as well, since the last row is printed in either case.
            grandTotal += groupTotal;
            paidMembers += groupPaid;
            members += group.members.size();
        }
        const QString label = several ? texts(QT_TRANSLATE_NOOP("Report", "Grand Total - All Regions"))
                                      : texts(QT_TRANSLATE_NOOP("Report", "Total collected"));
        out.add(SpaceBlock{8});
        out.add(PdfHelper::grandTotalRow(
            {QString(), label + paidCount(paidMembers, members, texts), s.formatAmount(grandTotal)}, widths));
        out.add(closingNote(texts));
    };
    return doc;
}

// Works like duesReport, but keeps a list of sums per member with one slot for each head. Slots,
// labels, weights and alignments all follow the sorted heads, so the sorting must come before any
// of them is built.
std::optional<ReportDocument> report::comprehensiveDues(AppDatabase& d, const QStringList& headIds,
                                                        const std::optional<QString>& regionCode,
                                                        const GlobalSettings& s, QDate today, const ReportTexts& texts)
{
    // Repeats the limits of comprehensiveDuesArguments, because a caller can reach this function
    // without going through the command line reader.
    if (headIds.size() < 2 || headIds.size() > 6)
        return std::nullopt;
    const QList<AccountHead> allHeads = d.accountHeads().select();
    QList<AccountHead> heads;
    QSet<QString> taken;
    for (const QString& id : headIds) {
        // A head named twice would count its payments twice in the member's total.
        if (taken.contains(id))
            continue;
        // An id that matches no head is dropped without a message; the size check after the sort
        // decides whether enough are left.
        const auto found = std::find_if(allHeads.begin(), allHeads.end(), [&](const AccountHead& h) { return h.id == id; });
        if (found != allHeads.end()) {
            heads << *found;
            taken.insert(id);
        }
    }
    // Columns stand in order of head name, ignoring case, whatever order the ids came in. Names
    // that are equal this way keep the order given.
    std::stable_sort(heads.begin(), heads.end(),
                     [](const AccountHead& a, const AccountHead& b) { return a.headName.toLower() < b.headName.toLower(); });
    // The first check counted the ids as given. Two equal ids pass it, yet leave only one head
    // here.
    if (heads.size() < 2)
        return std::nullopt;
    const QList<RegionGroup> groups = regionGroups(d, regionCode, texts);
    if (groups.isEmpty())
        return std::nullopt;
    const bool several = groups.size() >= 2;
    const qsizetype h = heads.size();

    // Paid amounts per member, one slot per head column.
    QHash<QString, qsizetype> column;
    QStringList placeholders;
    QVariantList ids;
    // Ties each head id to its column and prepares the IN list: three heads give "?,?,?" with the
    // three ids bound in the same order.
    for (qsizetype i = 0; i < h; ++i) {
        column.insert(heads[i].id, i);
        placeholders << QStringLiteral("?");
        ids << heads[i].id;
    }
    QHash<QString, QList<double>> paid;
    double magnitude = 0;
    d.transactions().forEach(
        periodQuery(s, QStringLiteral("member_id IS NOT NULL AND head_id IN (%1)").arg(placeholders.join(u',')), ids),
        [&](const Transaction& t) {
            magnitude += std::fabs(t.amount);
            QList<double>& perHead = paid[*t.memberId];
            // A member's first payment creates an empty list, which needs its h slots before one
            // can be indexed.
            if (perHead.isEmpty())
                perHead.resize(h, 0.0);
            // value() would answer 0, the first column, for a head it does not know. The IN list
            // keeps such payments out, so query and map must be built from the same heads.
            perHead[column.value(t.headId)] += t.amount;
        });

    // Four heads make seven columns with number, member and total, and from there on the page is
    // turned.
    const bool landscape = h >= 4;
    QStringList labels{texts(QT_TRANSLATE_NOOP("Report", "Sl #")),
                       texts(QT_TRANSLATE_NOOP("Report", "Member Details"))};
    QList<int> weights{1, landscape ? 6 : 5};
    QList<Align> aligns{Align::Center, Align::Left};
    QList<qsizetype> amountColumns;
    for (const AccountHead& head : heads) {
        labels << head.headName;
        // The size before appending is the index of the column about to be added. Two heads give
        // the weights 1, 5, 2, 2, 2 and the amount columns 2, 3 and 4, the last being the total.
        amountColumns << weights.size();
        weights << 2;
        aligns << Align::Right;
    }
    labels << texts(QT_TRANSLATE_NOOP("Report", "Total"));
    amountColumns << weights.size();
    weights << 2;
    aligns << Align::Right;
    // The magnitude covers all chosen heads together, so the member totals and the grand total fit
    // as well as the single amounts.
    const PdfHelper::Columns widths = PdfHelper::amountColumns(weights, amountColumns, PdfHelper::widestAmount(s, magnitude));

    ReportDocument doc;
    doc.format = landscape ? PageFormat::A4Landscape : PageFormat::A4Portrait;
    doc.margins = Margins::all(landscape ? 24 : 32);
    const QString title =
        texts(QT_TRANSLATE_NOOP("Report", "Comprehensive Dues Report - %1")).arg(scopeOf(regionCode, groups, texts));
    doc.header = [=](int) {
        BlockList header = PdfHelper::reportHeader(s.orgName, PdfHelper::periodLabel(s, texts), title, today, texts);
        header.push_back(PdfHelper::tableHeader(labels, widths, centered(int(labels.size()))));
        return header;
    };
    doc.body = [=](BlockSink& out) {
        // Builds a row of h + 3 cells to match the labels: an empty number, the label, one sum per
        // head and their sum. Unlike member rows it prints zeros, as it does not go through
        // amountOrBlank.
        const auto totalRow = [&](const QString& label, const QList<double>& totals, bool grand) {
            QStringList cells{QString(), label};
            double sum = 0;
            for (double t : totals) {
                cells << s.formatAmount(t);
                sum += t;
            }
            cells << s.formatAmount(sum);
            return PdfHelper::dataRow(cells, 0, widths,
                                      PdfHelper::RowOptions{aligns, grand ? palette::teal : palette::paleTeal, true, {},
                                                            grand ? palette::white : palette::teal});
        };
        // Stands in for members without payments, so that indexing by column is valid for them
        // too, and serves as the zero start of the totals.
        const QList<double> none(h, 0.0);
        const QString groupTotalLabel = texts(QT_TRANSLATE_NOOP("Report", "Total of %1"));
        QList<double> grandTotals = none;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const RegionGroup& group = groups[g];
            startGroup(out, g, group, several, texts);
            QList<double> groupTotals = none;
            for (qsizetype i = 0; i < group.members.size(); ++i) {
                const Donor& m = group.members[i];
                const QList<double> amounts = paid.value(m.id, none);
                QStringList cells{QString::number(i + 1), memberLabel(m)};
                double memberTotal = 0;
                for (qsizetype c = 0; c < h; ++c) {
                    cells << amountOrBlank(s, amounts[c]);
                    memberTotal += amounts[c];
                    groupTotals[c] += amounts[c];
                }
                cells << amountOrBlank(s, memberTotal);
                out.add(PdfHelper::dataRow(cells, int(i), widths, PdfHelper::RowOptions::aligned(aligns)));
            }
            // Done outside the check for several groups, because the last row needs these sums for
            // a single region as well.
            for (qsizetype c = 0; c < h; ++c)
                grandTotals[c] += groupTotals[c];
            if (several)
                out.add(totalRow(groupTotalLabel.arg(group.label), groupTotals, false));
        }
        out.add(SpaceBlock{8});
        out.add(totalRow(several ? texts(QT_TRANSLATE_NOOP("Report", "Grand Total - All Regions"))
                                 : texts(QT_TRANSLATE_NOOP("Report", "Total")),
                         grandTotals, true));
        out.add(closingNote(texts));
    };
    return doc;
}

QString report::duesBaseName(const std::optional<QString>& regionCode, QDate today)
{
    return dated(QStringLiteral("Dues"), regionCode, today);
}

QString report::comprehensiveDuesBaseName(const std::optional<QString>& regionCode, QDate today)
{
    return dated(QStringLiteral("DuesComprehensive"), regionCode, today);
}

// The reader fills headId and regionCode, and the builder takes just these two from the arguments.
// The argument names shown must stay in the order in which duesArguments reads them.
ReportEntry report::duesEntry()
{
    return {
        .name = QStringLiteral("dues"),
        .commandLine = {.args = {QStringLiteral("HEAD"), QStringLiteral("[REGION_CODE]")},
                        .read = duesArguments,
                        .nothing = cliSays(QStringLiteral("There are no members."))},
        .screen = {.section = ReportSection::Advanced,
                   .title = QT_TRANSLATE_NOOP("Report", "Dues Report"),
                   .icon = QStringLiteral("pending_actions"),
                   .ask = ReportAsk::RegionAndHead},
        .baseName = [](const ReportArgs& a, QDate today) { return duesBaseName(a.regionCode, today); },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today) -> std::optional<BuiltReport> {
            return duesReport(d, a.headId, a.regionCode, s, today, a.texts());
        },
    };
}

// Differs from duesEntry in filling headIds, the list, instead of headId. The builder must read
// the same field that the reader sets.
ReportEntry report::comprehensiveDuesEntry()
{
    return {
        .name = QStringLiteral("dues-comprehensive"),
        .commandLine = {.args = {QStringLiteral("HEAD"), QStringLiteral("HEAD"), QStringLiteral("[HEAD…]"),
                                 QStringLiteral("[--region REGION_CODE]")},
                        .read = comprehensiveDuesArguments,
                        .nothing = cliSays(QStringLiteral("There are no members."))},
        .screen = {.section = ReportSection::Advanced,
                   .title = QT_TRANSLATE_NOOP("Report", "Comprehensive Dues Report"),
                   .icon = QStringLiteral("table_chart"),
                   .ask = ReportAsk::RegionAndHeads},
        .baseName = [](const ReportArgs& a, QDate today) { return comprehensiveDuesBaseName(a.regionCode, today); },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today) -> std::optional<BuiltReport> {
            return comprehensiveDues(d, a.headIds, a.regionCode, s, today, a.texts());
        },
    };
}
