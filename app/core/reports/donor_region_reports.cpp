// The donor statement and the three region reports.
#include "reports/donor_region_reports.h"

#include "database/database.h"

#include "reports/pdf_helper.h"
#include "reports/report_arguments.h"
#include "reports/report_lookups.h"
#include "reports/voucher_spool.h"

#include <cmath>
#include <QCoreApplication>
#include <QSet>

using namespace report;

namespace {

// Builds one donor's complete statement and three reports that assign vouchers to regions through
// their donors. Each builder reads and adds up everything first, then returns a document whose
// header and body work from captured copies without the database. The statement and the region
// head ledger spool their vouchers, while the two summaries keep only sums. Absolute amounts are
// summed alongside the signed ones to set the amount column's width before a row is drawn. The
// entries at the end turn command-line or screen arguments into builder calls and word the message
// for a request that finds nothing.
QString amountHeading(const GlobalSettings& s, const ReportTexts& texts)
{
    return texts(QT_TRANSLATE_NOOP("Report", "Amount (%1)")).arg(s.currencySymbol);
}

// The region code of a donor-linked voucher, or nothing when it counts for no region.
std::optional<QString> regionOf(const Transaction& t, const QHash<QString, Donor>& donors)
{
    // A voucher drops out here if it names no member, and below if its member is not among
    // `donors`.
    if (!t.memberId)
        return std::nullopt;
    auto it = donors.constFind(*t.memberId);
    if (it == donors.constEnd())
        return std::nullopt;
    return it->regionCode;
}

// Returns a header that ignores the page number and so is the same on each page. It holds copies
// because it is called after the builder has returned. Without labels the table heading is left
// out.
std::function<BlockList(int)> standardHeader(const GlobalSettings& s, const ReportTexts& texts, QDate today,
                                             const QString& title, QStringList labels = {},
                                             PdfHelper::Columns widths = {})
{
    return [org = s.orgName, period = PdfHelper::periodLabel(s, texts), texts, today, title, labels, widths](int) {
        BlockList h = PdfHelper::reportHeader(org, period, title, today, texts);
        if (!labels.isEmpty())
            h.push_back(PdfHelper::tableHeader(labels, widths));
        return h;
    };
}

// Accepts a whole decimal number with blanks around it: " 42 " gives 42, while "4.5", "42a" and an
// empty text throw. The message quotes the text as typed, before trimming.
qint64 donorCodeArgument(const QString& text)
{
    bool ok = false;
    const qint64 code = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw ReportArgumentError{ReportArgumentError::Invalid,
                                  QStringLiteral("The donor code must be a whole number, not \"%1\".").arg(text)};
    return code;
}

// Which of a region head ledger's two arguments names nothing.
QString regionHeadLedgerStop(Database& db, const QString& regionCode, const QString& head)
{
    // EXISTS yields one row holding 0 or 1 whether or not the region is there, so the result can
    // be read directly as a bool.
    const bool regionKnown = db.runSync([&](AppDatabase& d) {
        return d.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM regions WHERE region_code = ?)"), {regionCode}).toBool();
    });
    // An empty id means that no head matched.
    const bool headKnown = !headIdNamed(db, head).isEmpty();
    // The two parts are worded to join into one sentence, which is why only this one starts with a
    // capital and neither has a full stop.
    const QString noRegion = QStringLiteral("No region has the code %1").arg(regionCode);
    const QString noHead = QStringLiteral("no account head is \"%1\"").arg(head);
    if (!regionKnown && !headKnown)
        return noRegion + QStringLiteral(", and ") + noHead + u'.';
    if (!regionKnown)
        return noRegion + u'.';
    // Standing alone, the head part needs its first letter raised: "no account head…" becomes "No
    // account head…".
    if (!headKnown)
        return noHead.left(1).toUpper() + noHead.mid(1) + u'.';
    // Reached when both the region and the head exist, so neither argument can be blamed.
    return QStringLiteral("The report produced nothing.");
}

} // namespace

// Covers all of the donor's vouchers; the period in `s` is not applied. An unknown code returns
// nothing, which callers must tell apart from a known donor without vouchers, who gets a statement
// with a total of 0.
std::optional<ReportDocument> report::donorStatement(AppDatabase& d, qint64 donorCode, const GlobalSettings& s,
                                                     QDate today, const ReportTexts& texts)
{
    const std::optional<Donor> donor = d.donors().selectOne(Query{QStringLiteral("donor_code = ?"), {donorCode}, {}});
    if (!donor)
        return std::nullopt;
    auto vouchers = std::make_shared<VoucherSpool>();
    // `total` keeps the signs and is printed; `magnitude` only sizes the column. Amounts of 300
    // and -100 give a total of 200 and a magnitude of 400.
    double total = 0, magnitude = 0;
    // Vouchers refer to the donor's internal id, not to the donor code, so the donor has to be
    // found first. Date order here becomes the row order, since the spool is replayed as it was
    // filled.
    d.transactions().forEach(Query{QStringLiteral("member_id = ?"), {donor->id}, QStringLiteral("transaction_date ASC")},
                             [&](const Transaction& t) {
                                 vouchers->append(t);
                                 total += t.amount;
                                 magnitude += std::fabs(t.amount);
                             });
    const QHash<QString, AccountHead> heads = headsById(d);

    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = Margins::all(32);
    // Its own header, in the standard font: no organisation and no period.
    doc.header = [label = donorLabel(*donor), texts, today](int) {
        const TextStyle title{palette::teal, 13, true, FontFace::Standard};
        const TextStyle sub{palette::grey, 10, false, FontFace::Standard};
        const TextStyle date{palette::grey, 9, false, FontFace::Standard};
        return BlockList{
            TextBlock{{texts(QT_TRANSLATE_NOOP("Report", "Donor Statement of %1")).arg(label), title, Align::Center}},
            SpaceBlock{4},
            TextBlock{{texts(QT_TRANSLATE_NOOP("Report", "For All Periods (Complete History)")), sub, Align::Center}},
            TextBlock{
                {texts(QT_TRANSLATE_NOOP("Report", "Print Date: ")) + PdfHelper::printDate(today), date, Align::Right}},
            RuleBlock{palette::teal, 1.5},
            SpaceBlock{6},
        };
    };
    doc.continuedNote = PdfHelper::continuedNote(texts);
    // Index 4 is the amount column, the last of the five weights. The heading, the rows and the
    // total row all use these widths.
    const PdfHelper::Columns widths = PdfHelper::amountColumns({2, 2, 3, 4, 2}, {4}, PdfHelper::widestAmount(s, magnitude));
    // Copies what it uses, including the pointer that keeps the spool alive after this function
    // returns.
    doc.body = [=](BlockSink& out) {
        // Written once as the first block of the body, whereas the region reports put their table
        // heading into the page header.
        out.add(PdfHelper::tableHeader({texts(QT_TRANSLATE_NOOP("Report", "Date")),
                                        texts(QT_TRANSLATE_NOOP("Report", "Voucher")),
                                        texts(QT_TRANSLATE_NOOP("Report", "Account Head")),
                                        texts(QT_TRANSLATE_NOOP("Report", "Description")), amountHeading(s, texts)},
                                       widths));
        const QString unknownHead = texts(QT_TRANSLATE_NOOP("Report", "Unknown"));
        VoucherNames voucherName(s);
        // Local to the body, so the shading starts at 0 each time the body runs.
        int i = 0;
        vouchers->forEach([&](const Transaction& t) {
            // A voucher whose head is gone is still listed, as "Unknown", and its amount is part
            // of the total.
            const auto h = heads.constFind(t.headId);
            RowBlock row = PdfHelper::dataRow({s.formatDate(t.transactionDate), t.voucherNo,
                                               h == heads.constEnd() ? unknownHead : h->headName,
                                               t.description.value_or(QString()), s.formatAmount(t.amount)},
                                              i++, widths);
            row.source = voucherName(t);
            out.add(std::move(row));
        });
        // Uses the total added up while spooling; the body does not sum again.
        out.add(PdfHelper::grandTotalRow(
            {"", "", "", texts(QT_TRANSLATE_NOOP("Report", "Total")), s.formatAmount(total)}, widths));
    };
    return doc;
}

// Needs no spool: one pass over the period's donor-linked vouchers reduces them to one sum per
// region, and only these sums reach the body.
ReportDocument report::regionSummary(AppDatabase& d, const GlobalSettings& s, QDate today, const ReportTexts& texts)
{
    const QList<Region> regions = regionsByName(d);
    const QHash<QString, Donor> donors = donorsById(d);
    QHash<QString, double> totals;
    double grand = 0, magnitude = 0;
    d.transactions().forEach(periodQuery(s, QStringLiteral("member_id IS NOT NULL")), [&](const Transaction& t) {
        if (const auto code = regionOf(t, donors)) {
            // A code seen for the first time starts at 0 through `operator[]`.
            totals[*code] += t.amount;
            grand += t.amount;
            magnitude += std::fabs(t.amount);
        }
    });

    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = {64, 32, 64, 32};
    // Index 1 is the amount column. The grand total and each region's sum stay within `magnitude`,
    // so one width fits them all.
    const PdfHelper::Columns widths = PdfHelper::amountColumns({4, 2}, {1}, PdfHelper::widestAmount(s, magnitude));
    doc.header = standardHeader(s, texts, today, texts(QT_TRANSLATE_NOOP("Report", "Region Summary")),
                                {texts(QT_TRANSLATE_NOOP("Report", "Region")),
                                 texts(QT_TRANSLATE_NOOP("Report", "Total Amount (%1)")).arg(s.currencySymbol)},
                                widths);
    doc.body = [=](BlockSink& out) {
        for (int i = 0; i < regions.size(); ++i) {
            // Regions without vouchers read as 0 and get no row. The same happens when amounts
            // cancel out: 100 and -100 leave the region unlisted.
            const double total = totals.value(regions[i].regionCode, 0);
            if (total != 0) // skipped regions keep their place in the shading
                out.add(PdfHelper::dataRow({regionLabel(regions[i]), s.formatAmount(total)}, i, widths));
        }
        out.add(PdfHelper::grandTotalRow({texts(QT_TRANSLATE_NOOP("Report", "Grand Total")), s.formatAmount(grand)},
                                         widths));
    };
    return doc;
}

// Sums by region and head in one pass, then draws the regions in the order of `regions`, each with
// its heads and a subtotal. Head names are looked up only while drawing.
ReportDocument report::regionAccountSummary(AppDatabase& d, const GlobalSettings& s, QDate today,
                                            const ReportTexts& texts)
{
    const QList<Region> regions = regionsByName(d);
    const QHash<QString, AccountHead> heads = headsById(d);
    const QHash<QString, Donor> donors = donorsById(d);

    // The list is needed beside the hash because a `QHash` has no dependable iteration order.
    struct HeadTotals {
        QStringList order; // head ids by first occurrence
        QHash<QString, double> totals;
    };
    QHash<QString, HeadTotals> byRegion;
    double magnitude = 0;
    d.transactions().forEach(periodQuery(s, QStringLiteral("member_id IS NOT NULL")), [&](const Transaction& t) {
        if (const auto code = regionOf(t, donors)) {
            magnitude += std::fabs(t.amount);
            HeadTotals& r = byRegion[*code];
            // Must come before the addition below, which inserts the key; tested afterwards, the
            // head would never enter `order`. Vouchers for heads A, B, A give the order A, B.
            if (!r.totals.contains(t.headId))
                r.order << t.headId;
            r.totals[t.headId] += t.amount;
        }
    });

    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = Margins::all(32);
    // `magnitude` also counts vouchers of deleted heads, so the column may be wider than the
    // printed sums need, but not narrower.
    const PdfHelper::Columns widths = PdfHelper::amountColumns({3, 4, 2}, {2}, PdfHelper::widestAmount(s, magnitude));
    // Joins the region and head columns into one label cell, so total rows have two cells instead
    // of three.
    const PdfHelper::Columns totalWidths = widths.merged(0, 2);
    doc.header = standardHeader(s, texts, today, texts(QT_TRANSLATE_NOOP("Report", "Region Account Head Summary")),
                                {texts(QT_TRANSLATE_NOOP("Report", "Region")),
                                 texts(QT_TRANSLATE_NOOP("Report", "Account Head")), amountHeading(s, texts)},
                                widths);
    doc.body = [=](BlockSink& out) {
        const QString regionTotalLabel = texts(QT_TRANSLATE_NOOP("Report", "Total of %1"));
        // Added up while drawing, because only here is it known which heads were left out. That
        // keeps the grand total equal to the sum of the printed subtotals.
        double grand = 0;
        for (const Region& region : regions) {
            const auto r = byRegion.constFind(region.regionCode);
            if (r == byRegion.constEnd() || r->order.isEmpty())
                continue;
            double regionTotal = 0;
            // Marks the first row really drawn, which carries the region's label. Testing for `i
            // == 0` would lose the label if the first head had been deleted.
            bool first = true;
            // `i` also sets the shading, so a left-out head keeps its place in the pattern: if
            // head 1 of 0, 1, 2 is gone, the rows use 0 and 2.
            for (int i = 0; i < r->order.size(); ++i) {
                const auto head = heads.constFind(r->order[i]);
                if (head == heads.constEnd()) // a deleted head: left out of rows and totals
                    continue;
                const double amount = r->totals.value(r->order[i]);
                out.add(PdfHelper::dataRow({first ? regionLabel(region) : QString(), head->headName, s.formatAmount(amount)},
                                           i, widths));
                first = false;
                regionTotal += amount;
            }
            out.add(PdfHelper::subtotalRow({regionTotalLabel.arg(regionLabel(region)), s.formatAmount(regionTotal)},
                                           totalWidths));
            out.add(SpaceBlock{10});
            grand += regionTotal;
        }
        out.add(PdfHelper::grandTotalRow({texts(QT_TRANSLATE_NOOP("Report", "Grand Total")), s.formatAmount(grand)},
                                         totalWidths));
    };
    return doc;
}

// Lists the period's vouchers of one head whose donors belong to one region. It returns nothing if
// the region or the head is unknown; if both exist but no voucher fits, the document still appears
// with a total of 0.
std::optional<ReportDocument> report::regionHeadLedger(AppDatabase& d, const QString& headId, const QString& regionCode,
                                                       const GlobalSettings& s, QDate today, const ReportTexts& texts)
{
    const std::optional<Region> region = d.regions().selectOne(Query{QStringLiteral("region_code = ?"), {regionCode}, {}});
    const std::optional<AccountHead> head = d.accountHeads().selectOne(Query{QStringLiteral("id = ?"), {headId}, {}});
    if (!region || !head)
        return std::nullopt;
    // The voucher query selects by head and period only, so the region is tested against this set
    // of donor ids. A set keeps that test quick for each voucher.
    QSet<QString> memberIds;
    d.donors().forEach(Query{QStringLiteral("region_code = ?"), {regionCode}, {}}, [&](const Donor& x) { memberIds.insert(x.id); });
    // All donors, not just those of the region, in the form that `computedDesc` takes to make the
    // descriptions.
    const QHash<QString, Donor> donors = donorsById(d);

    auto vouchers = std::make_shared<VoucherSpool>();
    double total = 0, magnitude = 0;
    d.transactions().forEach(periodQuery(s, QStringLiteral("head_id = ?"), {headId}, QStringLiteral("transaction_date ASC")),
                             [&](const Transaction& t) {
                                 // The check for a member has to come first, since the second test
                                 // dereferences it. `return` leaves only this voucher out, and the
                                 // reading goes on with the next.
                                 if (!t.memberId || !memberIds.contains(*t.memberId))
                                     return;
                                 vouchers->append(t);
                                 total += t.amount;
                                 magnitude += std::fabs(t.amount);
                             });

    // Used in the page header and again in the closing total row.
    const QString title = QStringLiteral("%1 – %2").arg(head->headName, regionLabel(*region));
    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = Margins::all(32);
    const PdfHelper::Columns widths = PdfHelper::amountColumns({1, 6, 2}, {2}, PdfHelper::widestAmount(s, magnitude));
    doc.header = standardHeader(s, texts, today, title,
                                {texts(QT_TRANSLATE_NOOP("Report", "#")),
                                 texts(QT_TRANSLATE_NOOP("Report", "Description")), amountHeading(s, texts)},
                                widths);
    // Draws from the spool, which already holds only matching vouchers, so no filter is repeated
    // here.
    doc.body = [=](BlockSink& out) {
        VoucherNames voucherName(s);
        const QString noDescription = texts(QT_TRANSLATE_NOOP("Report", "(No description)"));
        int i = 0;
        vouchers->forEach([&](const Transaction& t) {
            // `i` counts from 0 for the shading and is printed one higher, so the first row reads
            // 1.
            RowBlock row = PdfHelper::dataRow(
                {QString::number(i + 1), computedDesc(t, donors, noDescription), s.formatAmount(t.amount)}, i, widths);
            row.source = voucherName(t);
            out.add(std::move(row));
            ++i;
        });
        // The label spans the number and description columns, leaving two cells to match the
        // merged widths.
        out.add(PdfHelper::grandTotalRow(
            {texts(QT_TRANSLATE_NOOP("Report", "Total %1")).arg(title), s.formatAmount(total)}, widths.merged(0, 2)));
    };
    return doc;
}

// The code arrives in two ways: `read` parses the command-line text and throws if it is not a
// number, while the screen asks for it through `ReportAsk::DonorCode`. Each way has its own
// message for an unknown donor; the command line repeats the typed text, the screen the parsed
// number.
ReportEntry report::donorStatementEntry()
{
    return {
        .name = QStringLiteral("donor-statement"),
        .commandLine = {.args = {QStringLiteral("CODE")},
                        .read = [](Database&, const QStringList& a) { return ReportArgs{.donorCode = donorCodeArgument(a[0])}; },
                        .nothing = [](Database&, const QStringList& a) {
                            return QStringLiteral("No donor has the code %1.").arg(a.value(0));
                        }},
        .screen = {.title = QT_TRANSLATE_NOOP("Report", "Donor / Member Statement"),
                   .icon = QStringLiteral("person"),
                   .ask = ReportAsk::DonorCode,
                   .nothing = [](const ReportArgs& a) {
                       return QCoreApplication::translate("Report", "No donor has the code %1.").arg(a.donorCode);
                   }},
        .baseName = [](const ReportArgs& a, QDate today) {
            return PdfHelper::datedName(QStringLiteral("DonorStatement_%1").arg(a.donorCode), today);
        },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today) -> std::optional<BuiltReport> {
            return donorStatement(d, a.donorCode, s, today, a.texts());
        },
    };
}

// Asks for no arguments beyond the settings' period. The builder returns a document in any case,
// so no message for an empty result is set.
ReportEntry report::regionSummaryEntry()
{
    return {
        .name = QStringLiteral("region-summary"),
        .screen = {.title = QT_TRANSLATE_NOOP("Report", "Region Summary"), .icon = QStringLiteral("map")},
        .baseName = [](const ReportArgs&, QDate today) { return PdfHelper::datedName(QStringLiteral("RegionSummary"), today); },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today) -> std::optional<BuiltReport> {
            return regionSummary(d, s, today, a.texts());
        },
    };
}

// Like the region summary, it depends only on the period and has no message for an empty result.
ReportEntry report::regionAccountSummaryEntry()
{
    return {
        .name = QStringLiteral("region-account-summary"),
        .screen = {.title = QT_TRANSLATE_NOOP("Report", "Region Account Head Summary"), .icon = QStringLiteral("account_tree")},
        .baseName = [](const ReportArgs&, QDate today) { return PdfHelper::datedName(QStringLiteral("RegionAcctSummary"), today); },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today) -> std::optional<BuiltReport> {
            return regionAccountSummary(d, s, today, a.texts());
        },
    };
}

// `read` only turns HEAD into an id and does not judge either argument; an unknown region or head
// shows later, when the builder returns nothing, and `regionHeadLedgerStop` then looks both up
// again to say which one failed. `read` indexes `a[0]` and `a[1]` and so needs both arguments
// present, whereas `a.value` gives an empty string for a missing one.
ReportEntry report::regionHeadLedgerEntry()
{
    return {
        .name = QStringLiteral("region-head-ledger"),
        .commandLine = {.args = {QStringLiteral("REGION_CODE"), QStringLiteral("HEAD")},
                        .read = [](Database& db, const QStringList& a) {
                            return ReportArgs{.regionCode = a[0], .headId = headIdNamed(db, a[1])};
                        },
                        .nothing = [](Database& db, const QStringList& a) { return regionHeadLedgerStop(db, a.value(0), a.value(1)); }},
        .screen = {.title = QT_TRANSLATE_NOOP("Report", "Account Head Ledger for a Region"),
                   .icon = QStringLiteral("filter_alt"),
                   .ask = ReportAsk::RegionAndDonorHead},
        .baseName = [](const ReportArgs& a, QDate today) {
            return PdfHelper::datedName(QStringLiteral("RegionHeadLedger_") + a.regionCode.value_or(QString()), today);
        },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today) -> std::optional<BuiltReport> {
            return regionHeadLedger(d, a.headId, a.regionCode.value_or(QString()), s, today, a.texts());
        },
    };
}
