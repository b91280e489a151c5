/*
 * Turns vouchers for money received into printable receipts, and donors' gifts into giving
 * statements, and describes these reports to the program as entries. Receipts are first read as a
 * list, from one voucher or from the period, and then take one of three paths. A build only
 * renders them, an issue counts them and renders them in the same call, and a prepared issue reads
 * a copy of the books and returns a function that counts and renders later. Both counting paths
 * attach a step that withdraws the count again. Giving statements are rendered without touching
 * the print counts.
 */
#include "reports/receipt_reports.h"

#include "books/amount_in_words.h"
#include "database/app_database.h"
#include "database/database.h"
#include "database/receipt_log.h"
#include "reports/gifts_by_donor.h"
#include "reports/pdf_helper.h"
#include "reports/receipt_sources.h"
#include "reports/report_arguments.h"
#include "reports/report_lookups.h"

using namespace report;

namespace {

// Numbers as numbers where they are numbers ("9" before "10"), then as text.
const QString byVoucherNumber = QStringLiteral("CAST(voucher_no AS INTEGER), voucher_no, transaction_date");

// Keeps the order of the receipts: issuedReceipts matches the counts it gets back to the receipts
// by position.
QStringList idsOf(const QList<VoucherSlip>& receipts)
{
    QStringList ids;
    for (const VoucherSlip& r : receipts)
        ids << r.voucherId;
    return ids;
}

// The receipts as a document: one is named after its number, a batch by the entry.
std::optional<BuiltReport> receiptsReport(QList<VoucherSlip> receipts, const GlobalSettings& s, bool twoPerSheet,
                                          QDate today, const ReportTexts& texts)
{
    // Also guards first() below, which needs a receipt to take the number from.
    if (receipts.isEmpty())
        return std::nullopt;
    // Copied now, because the next line moves the list away.
    const QString number = receipts.first().number;
    BuiltReport built = receiptDocument(std::move(receipts), s, twoPerSheet, texts);
    if (!twoPerSheet)
        built.baseName = PdfHelper::datedName(QStringLiteral("Receipt_") + fileNamePart(number), today);
    return built;
}

// Receipts just counted: taken back off the count when they never leave the program.
std::optional<BuiltReport> counted(std::optional<BuiltReport> built, const QStringList& ids)
{
    // Without a document the list was empty, so there is no count to withdraw. The callback holds
    // its own copy of the ids, as it runs after this call has returned.
    if (built)
        built->takeBack = [ids](AppDatabase& db) { ReceiptLog::withdrawPrints(db, ids); };
    return built;
}

// The copy that leaves the program: each receipt's count taken and raised
// in the write that builds it, so only a first copy is the original.
std::optional<BuiltReport> issuedReceipts(AppDatabase& d, QList<VoucherSlip> receipts, const GlobalSettings& s,
                                          bool twoPerSheet, QDate today, const QDateTime& at, const ReportTexts& texts)
{
    // Taken before the receipts are moved into the document.
    const QStringList ids = idsOf(receipts);
    // The counts as they stood before this print, one for each id in the same order. A count of 0
    // makes this copy the original, a count of 1 or more a duplicate. This replaces the mark the
    // slips were read with.
    const QList<qint64> before = ReceiptLog::recordPrints(d, ids, at);
    for (qsizetype i = 0; i < receipts.size(); ++i)
        receipts[i].duplicate = before[i] > 0;
    return counted(receiptsReport(std::move(receipts), s, twoPerSheet, today, texts), ids);
}

// The same read from a private copy of the books, its originals and
// duplicates as the copy counts them, then counted in a write of the books
// that holds them against what the copy was: a receipt is counted only as
// the books still give it, so its number and its count agree with them.
std::optional<PendingCopy> pendingReceipts(AppDatabase& copy, QList<VoucherSlip> receipts, const GlobalSettings& s,
                                           bool twoPerSheet, QDate today, const ReportTexts& texts)
{
    if (receipts.isEmpty())
        return std::nullopt;
    const QStringList ids = idsOf(receipts);
    // Shared pointers, because the function below captures by value: copying it then copies two
    // pointers and not the rows and slips.
    auto sources = std::make_shared<const ReceiptSources>(ReceiptSources::read(copy, ids));
    auto slips = std::make_shared<const QList<VoucherSlip>>(std::move(receipts));
    // Settings and texts are copied into the function too, so it can run after the arguments of
    // this call are gone. The date on the file name stays that of the preparation, while the time
    // of the count comes with the call.
    return PendingCopy{[=](AppDatabase& books, bool current, const QDateTime& at) -> std::optional<BuiltReport> {
        // The comparison is skipped when the caller says the copy is current. Otherwise a
        // difference ends the call here, before any count is raised.
        if (!current && !sources->stillIn(books))
            return std::nullopt;
        // The earlier counts are not asked for here: the slips got their duplicate marks when they
        // were read from the copy, and the print counts are among the tables compared above.
        ReceiptLog::countPrints(books, ids, at);
        return counted(receiptsReport(*slips, s, twoPerSheet, today, texts), ids);
    }};
}

QList<VoucherSlip> oneReceipt(AppDatabase& d, const QString& voucherId, const GlobalSettings& s)
{
    // A list of none or one lets a single voucher take the same paths as a batch; the empty list
    // becomes "no report" in receiptsReport.
    const std::optional<VoucherSlip> r = receiptSlip(d, voucherId, s);
    return r ? QList<VoucherSlip>{*r} : QList<VoucherSlip>{};
}

// What a voucher that prints as something else is told.
QString notThatKind(const NumberedVoucher& v, SlipKind wanted)
{
    // Called only when the voucher does not print as `wanted`, so a kind found here is a different
    // one and the message can point to it.
    const QString number = v.voucher.voucherNo;
    const std::optional<SlipKind> kind = v.printsAs();
    if (kind == SlipKind::PaymentVoucher)
        return QStringLiteral("Voucher %1 is a payment: print its payment voucher instead.").arg(number);
    if (kind == SlipKind::Receipt)
        return QStringLiteral("Voucher %1 is money received: print its receipt instead.").arg(number);
    // Tested before the nature is looked at: for a voucher without a head, vouchersNumbered fills
    // in a nature that says nothing about the voucher.
    if (!v.head)
        return QStringLiteral("Voucher %1 has no account head any more: it prints as nothing.").arg(number);
    if (wanted == SlipKind::PaymentVoucher)
        return QStringLiteral("Voucher %1 is not a payment: it has no payment voucher.").arg(number);
    if (v.nature == HeadNature::OpeningBalance)
        return QStringLiteral("Voucher %1 is an opening balance: it has no receipt.").arg(number);
    return QStringLiteral("Voucher %1 is not an amount received: it has no receipt.").arg(number);
}

// [CODE]: 0 (every donor) when not given.
qint64 givingDonorCode(Database& db, const QStringList& args)
{
    if (args.isEmpty())
        return 0;
    // The whole text must be a number: "12" passes, "12a" and an empty argument do not.
    bool ok = false;
    const qint64 code = args[0].toLongLong(&ok);
    if (!ok)
        throw ReportArgumentError{ReportArgumentError::Invalid,
                                  QStringLiteral("A donor code is a whole number, not \"%1\".").arg(args[0])};
    // A code that no donor has is an error here. A donor who exists but gave nothing passes, and
    // is answered later by the entry's `nothing` text.
    if (db.runSync([&](AppDatabase& d) { return d.donors().count(Query{QStringLiteral("donor_code = ?"), {code}, {}}); }) == 0)
        throw ReportArgumentError{ReportArgumentError::Unknown, QStringLiteral("No donor has the code %1.").arg(code)};
    return code;
}

} // namespace

QString report::voucherToPrint(Database& db, const QStringList& args, SlipKind wanted)
{
    QString head;
    // Two shapes are accepted: the number alone, or exactly three arguments with --head in the
    // middle. "1007 --head" without a name is a usage error.
    if (args.size() == 3 && args[1] == QLatin1String("--head"))
        head = args[2];
    else if (args.size() != 1)
        throw ReportArgumentError{ReportArgumentError::Usage, {}};
    const QString number = args[0];
    QList<NumberedVoucher> found = db.runSync([&](AppDatabase& d) { return vouchersNumbered(d, number); });
    if (!head.isEmpty()) {
        // Vouchers refer to their head by id, so the name given is resolved once before the
        // filter.
        const QString headId = requiredHead(db, head);
        found.removeIf([&](const NumberedVoucher& v) { return v.voucher.headId != headId; });
        if (found.isEmpty())
            throw ReportArgumentError{ReportArgumentError::Unknown,
                                      QStringLiteral("No voucher numbered %1 is on the account head \"%2\".").arg(number, head)};
    }
    if (found.isEmpty())
        throw ReportArgumentError{ReportArgumentError::Unknown, QStringLiteral("No voucher has the number %1.").arg(number)};
    // A copy is narrowed, so that `found` still holds a voucher to explain when none is of the
    // wanted kind.
    QList<NumberedVoucher> printable = found;
    printable.removeIf([&](const NumberedVoucher& v) { return v.printsAs() != wanted; });
    if (printable.isEmpty())
        throw ReportArgumentError{ReportArgumentError::Invalid, notThatKind(found.first(), wanted)};
    // Only vouchers of the wanted kind compete. A receipt and a payment both numbered 7 are no
    // conflict, but two receipts numbered 7 are, and the user has to choose.
    if (printable.size() > 1) {
        QStringList heads;
        for (const auto& v : printable)
            heads << QStringLiteral("\"%1\"").arg(v.headName());
        // Two vouchers on one head would name it twice. The message still counts vouchers, not
        // heads.
        heads.removeDuplicates();
        // Number and heads are filled in by one arg() call, so a "%3" inside the number is not
        // taken for a placeholder.
        throw ReportArgumentError{ReportArgumentError::Invalid,
                                  QStringLiteral("%1 vouchers have the number %2 (heads %3); say which with --head HEAD.")
                                      .arg(printable.size())
                                      .arg(number, heads.join(QStringLiteral(", ")))};
    }
    return printable.first().voucher.id;
}

QList<NumberedVoucher> report::vouchersNumbered(AppDatabase& d, const QString& voucherNo)
{
    // Heads and natures are read once, so that each voucher found costs a lookup and not a query.
    const QHash<QString, AccountHead> heads = headsById(d);
    const QHash<QString, HeadNature> natures = HeadNatures::of(d, heads.values());
    QList<NumberedVoucher> found;
    // Ordered by date, so the voucher that notThatKind explains is the earliest one.
    d.transactions().forEach(Query{QStringLiteral("voucher_no = ?"), {voucherNo}, QStringLiteral("transaction_date")},
                             [&](const Transaction& t) {
                                 const auto h = heads.constFind(t.headId);
                                 // A voucher whose head is gone is kept, so that the caller can
                                 // say why it does not print. The nature is only a filler, since
                                 // printsAs() gives nothing without a head.
                                 if (h == heads.constEnd())
                                     found << NumberedVoucher{t, std::nullopt, HeadNature::RevenueReceipt};
                                 else
                                     found << NumberedVoucher{t, *h, natures.value(h->id)};
                             });
    return found;
}

std::optional<VoucherSlip> report::receiptSlip(AppDatabase& d, const QString& voucherId, const GlobalSettings& s)
{
    // The receipt condition is part of the query, so a missing voucher and one that is no receipt
    // give the same empty result.
    const std::optional<Transaction> t =
        d.transactions().selectOne(Query{QStringLiteral("id = ? AND ") + receiptCondition(), {voucherId}, {}});
    if (!t)
        return std::nullopt;
    // Holds at most the one donor this slip needs. It stays empty when the voucher names no member
    // or the donor is no longer there.
    QHash<QString, Donor> donors;
    if (t->memberId)
        if (auto donor = d.donors().selectOne(Query{QStringLiteral("id = ?"), {*t->memberId}, {}}))
            donors.insert(donor->id, *donor);
    VoucherSlip r = slipOf(SlipKind::Receipt, *t, donors, headsById(d), s);
    // Only reads the log. A preview shows this mark as it is, while issuedReceipts sets it anew
    // from the counts it raises.
    r.duplicate = ReceiptLog::timesPrinted(d, voucherId) > 0;
    return r;
}

QList<VoucherSlip> report::periodReceipts(AppDatabase& d, const GlobalSettings& s)
{
    // Donors, heads and print counts are loaded whole before the loop, so the number of queries
    // does not grow with the number of receipts.
    const QHash<QString, Donor> donors = donorsById(d);
    const QHash<QString, AccountHead> heads = headsById(d);
    const QHash<QString, qint64> printed = ReceiptLog::timesPrinted(d);
    QList<VoucherSlip> receipts;
    SlipFormats formats(s);
    d.transactions().forEach(periodQuery(s, receiptCondition(), {}, byVoucherNumber), [&](const Transaction& t) {
        VoucherSlip r = slipOf(SlipKind::Receipt, t, donors, heads, formats);
        // A voucher absent from the log gives 0, and so is not a duplicate.
        r.duplicate = printed.value(t.id) > 0;
        receipts << r;
    });
    return receipts;
}

ReportDocument report::receiptDocument(QList<VoucherSlip> receipts, const GlobalSettings& s, bool twoPerSheet,
                                       const ReportTexts& texts)
{
    return slipDocument(SlipKind::Receipt, std::move(receipts), s, twoPerSheet, texts);
}

std::optional<ReportDocument> report::givingStatements(AppDatabase& d, qint64 donorCode, const GlobalSettings& s, QDate,
                                                       const ReportTexts& texts)
{
    // A gift names its donor and head by position in these two lists, so the lists given to
    // giftsByDonor must be the ones indexed below, in unchanged order.
    const QList<Donor> donors = d.donors().select();
    const QList<AccountHead> heads = d.accountHeads().select();
    auto gifts = std::make_shared<const std::vector<Gift>>(giftsByDonor(d, s, donorCode, donors, heads));
    // The body relies on at least one gift: it closes the last donor without checking that one was
    // opened.
    if (gifts->empty())
        return std::nullopt;

    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = Margins::all(40);
    // Holds copies of what it prints, because it is called after this function has returned. The
    // page number is ignored, so the header is the same on each page.
    doc.header = [s, period = PdfHelper::periodLabel(s, texts),
                  title = texts(QT_TRANSLATE_NOOP("Report", "Statement of Giving"))](int) {
        BlockList h = organisationHeader(s, title, 18);
        h.push_back(TextBlock{{period, {palette::grey, 10}, Align::Center, 2}});
        h.push_back(SpaceBlock{14});
        return h;
    };
    // The columns add up to 12. The total row uses 9 and 3, and as 2 + 2 + 5 = 9, the total stands
    // under the amounts.
    const QList<int> widths{2, 2, 5, 3};
    doc.body = [=](BlockSink& out) {
        const QString totalLabel = texts(QT_TRANSLATE_NOOP("Report", "Total")),
                      unknownHead = texts(QT_TRANSLATE_NOOP("Report", "Unknown"));
        const QStringList labels{texts(QT_TRANSLATE_NOOP("Report", "Date")),
                                 texts(QT_TRANSLATE_NOOP("Report", "Receipt No.")),
                                 texts(QT_TRANSLATE_NOOP("Report", "Head")),
                                 texts(QT_TRANSLATE_NOOP("Report", "Amount (%1)")).arg(s.currencySymbol)};
        // Matches no donor's position, so the first gift opens a section without closing one
        // before it. These three variables live inside the body, so each run starts afresh.
        int donor = -1;
        double total = 0;
        int row = 0;
        // Prints the running total, so it has to be called before openDonor sets that back to 0.
        auto closeDonor = [&] {
            out.add(PdfHelper::grandTotalRow({totalLabel, s.formatCurrency(total)}, {9, 3}));
            out.add(SpaceBlock{6});
            out.add(TextBlock{{amountInWords(total, s), {palette::ink, 10, true}}});
            out.add(SpaceBlock{18});
            out.add(TextBlock{{s.thankYouLine, {palette::teal, 11}, Align::Center}});
            out.add(signatureBlocks(s.signatureLabel));
        };
        auto openDonor = [&](const Donor& donor) {
            out.add(TextBlock{{donorLabel(donor), {palette::ink, 13, true}}});
            // Contact details that are missing or blank leave no empty line.
            for (const std::optional<QString>& line : {donor.address, donor.phoneNumber, donor.email})
                if (line && !line->trimmed().isEmpty())
                    out.add(TextBlock{{*line, {palette::grey, 9}, Align::Left, 1}});
            out.add(SpaceBlock{10});
            out.add(PdfHelper::tableHeader(labels, widths));
            total = 0;
            row = 0;
        };
        for (const Gift& g : *gifts) {
            // A change of donor starts a new section, which needs each donor's gifts to stand
            // together. For positions 0, 0, 2 the first gift opens donor 0, and the third closes
            // it, breaks the page and opens donor 2.
            if (g.donor != donor) {
                if (donor >= 0) {
                    closeDonor();
                    out.add(PageBreakBlock{});
                }
                openDonor(donors[g.donor]);
                donor = g.donor;
            }
            // A negative head position means no head was found for the gift. The row number starts
            // at 0 again for each donor.
            out.add(PdfHelper::dataRow({s.formatDate(QString::fromStdString(g.date)), QString::fromStdString(g.voucherNo),
                                        g.head >= 0 ? heads[g.head].headName : unknownHead, s.formatAmount(g.amount)},
                                       row++, widths));
            total += g.amount;
        }
        // No later gift follows to close the last donor, so it is done here.
        closeDonor();
    };
    return doc;
}

ReportEntry report::receiptEntry()
{
    return {
        .name = QStringLiteral("receipt"),
        .commandLine = {.args = {QStringLiteral("VOUCHER_NO"), QStringLiteral("[--head HEAD]")},
                        .read = [](Database& db, const QStringList& a) {
                            // The number is resolved to a voucher id here, so build and issue need
                            // not deal with numbers that are not unique.
                            return ReportArgs{.voucherId = voucherToPrint(db, a, SlipKind::Receipt)};
                        },
                        .nothing = cliSays(QStringLiteral("No such voucher."))},
        .screen = {.section = ReportSection::VoucherRow,
                   .ask = ReportAsk::Voucher,
                   .nothing = screenSays(QT_TRANSLATE_NOOP("Report", "This voucher no longer exists."))},
        .baseName = [](const ReportArgs&, QDate today) { return PdfHelper::datedName(QStringLiteral("Receipt"), today); },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today) {
            // Renders without counting; `false` gives one receipt to a sheet and names the file
            // after the receipt's number.
            return receiptsReport(oneReceipt(d, a.voucherId, s), s, false, today, a.texts());
        },
        // Read and counted in one write: one voucher is read sooner than the books are copied.
        .issue = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today, const QDateTime& at) {
            return issuedReceipts(d, oneReceipt(d, a.voucherId, s), s, false, today, at, a.texts());
        },
    };
}

ReportEntry report::receiptsEntry()
{
    return {
        .name = QStringLiteral("receipts"),
        .commandLine = {.nothing = cliSays(QStringLiteral("The period has no receipts."))},
        .screen = {.section = ReportSection::Receipts,
                   .title = QT_TRANSLATE_NOOP("Report", "All Receipts of the Period"),
                   .icon = QStringLiteral("receipt"),
                   .nothing = screenSays(QT_TRANSLATE_NOOP("Report", "No receipts in the period."))},
        .baseName = [](const ReportArgs&, QDate today) { return PdfHelper::datedName(QStringLiteral("Receipts"), today); },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today) {
            // `true` puts two receipts on a sheet and leaves the file name to baseName above.
            return receiptsReport(periodReceipts(d, s), s, true, today, a.texts());
        },
        .issue = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today, const QDateTime& at) {
            return issuedReceipts(d, periodReceipts(d, s), s, true, today, at, a.texts());
        },
        .prepareIssue = [](AppDatabase& copy, const ReportArgs& a, const GlobalSettings& s, QDate today) {
            // Does the long reading on the copy, which leaves only the comparison, the count and
            // the rendering for the write of the books.
            return pendingReceipts(copy, periodReceipts(copy, s), s, true, today, a.texts());
        },
    };
}

ReportEntry report::givingStatementsEntry()
{
    return {
        .name = QStringLiteral("giving-statements"),
        .commandLine = {.args = {QStringLiteral("[CODE]")},
                        .read = [](Database& db, const QStringList& a) { return ReportArgs{.donorCode = givingDonorCode(db, a)}; },
                        .nothing = [](Database&, const QStringList& a) {
                            // Parsed again so that the message shows the plain number: "007" is
                            // reported as donor 7.
                            return a.isEmpty() ? QStringLiteral("No donor gave in the period.")
                                               : QStringLiteral("Donor %1 gave nothing in the period.").arg(a[0].toLongLong());
                        }},
        .screen = {.section = ReportSection::Receipts,
                   .title = QT_TRANSLATE_NOOP("Report", "Giving Statements (All Donors)"),
                   .icon = QStringLiteral("favorite"),
                   .nothing = screenSays(QT_TRANSLATE_NOOP("Report", "No receipts in the period."))},
        .baseName = [](const ReportArgs& a, QDate today) {
            // Code 0 stands for all donors and gives the plural name; code 12 gives
            // "GivingStatement_12".
            return PdfHelper::datedName(a.donorCode != 0 ? QStringLiteral("GivingStatement_%1").arg(a.donorCode)
                                                         : QStringLiteral("GivingStatements"),
                                        today);
        },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today) -> std::optional<BuiltReport> {
            return givingStatements(d, a.donorCode, s, today, a.texts());
        },
    };
}
