#include "reports/receipt_reports.h"
#include "fonts/app_fonts.h"

#include "base/off_thread.h"
#include "books/amount_in_words.h"
#include "database/app_database.h"
#include "database/database.h"
#include "database/receipt_log.h"
#include "reports/pdf_helper.h"
#include "reports/report_lookups.h"
#include "reports/voucher_spool.h"
#include "seams/clock.h"

using namespace report;

namespace {

// Numbers as numbers where they are numbers ("9" before "10"), then as text.
const QString byVoucherNumber = QStringLiteral("CAST(voucher_no AS INTEGER), voucher_no, transaction_date");

using ReadReceipts = std::function<QList<VoucherSlip>(AppDatabase&)>;

// What a print of receipts reads and how its file is named.
struct ReceiptJob {
    ReadReceipts read;
    GlobalSettings settings;
    bool twoPerSheet = false; // the period's receipts, named batchName
    QString batchName;
    QDate today;
};

struct MadeReceipts {
    ReportDocument doc;
    QString baseName; // "Receipt_1101_20260415", "Receipts_20260415"
    QStringList voucherIds;
};

MadeReceipts make(const ReceiptJob& job, QList<VoucherSlip> receipts)
{
    MadeReceipts made;
    for (const VoucherSlip& r : receipts)
        made.voucherIds << r.voucherId;
    const QString name = job.twoPerSheet ? job.batchName : QStringLiteral("Receipt_") + fileNamePart(receipts.first().number);
    made.baseName = PdfHelper::datedName(name, job.today);
    made.doc = ReceiptReports::receiptDocument(std::move(receipts), job.settings, job.twoPerSheet);
    return made;
}

QCoro::Task<ReportFile> render(MadeReceipts made)
{
    co_return co_await offThread([made = std::move(made)] { return PdfHelper::renderFile(made.doc, made.baseName); });
}

// The receipts as they would print now; nothing is counted.
QCoro::Task<std::optional<ReportFile>> previewReceipts(Database& db, ReceiptJob job)
{
    AppFonts::loadReportFonts();
    std::optional<MadeReceipts> made = co_await db.run([job](AppDatabase& d) {
        return d.readTransaction([&]() -> std::optional<MadeReceipts> {
            QList<VoucherSlip> receipts = job.read(d);
            if (receipts.isEmpty())
                return std::nullopt;
            return make(job, std::move(receipts));
        });
    });
    if (!made)
        co_return std::nullopt;
    co_return co_await render(std::move(*made));
}

// A copy that leaves the program. The receipts are read and counted in one
// write, so of any number of copies made at once, here or in another
// program, exactly one is a receipt's original; a copy that does not leave
// is taken back off the count.
QCoro::Task<bool> issueReceipts(Database& db, ReceiptJob job, QDateTime at, HandOver handOver)
{
    AppFonts::loadReportFonts();
    std::optional<MadeReceipts> made = co_await db.run([job, at](AppDatabase& d) {
        return d.transaction([&]() -> std::optional<MadeReceipts> {
            QList<VoucherSlip> receipts = job.read(d);
            if (receipts.isEmpty())
                return std::nullopt;
            QStringList ids;
            for (const VoucherSlip& r : receipts)
                ids << r.voucherId;
            const QList<qint64> before = ReceiptLog::recordPrints(d, ids, at);
            for (qsizetype i = 0; i < receipts.size(); ++i)
                receipts[i].duplicate = before[i] > 0;
            return make(job, std::move(receipts));
        });
    });
    if (!made)
        co_return false;
    const QStringList ids = made->voucherIds;
    bool left = false;
    std::exception_ptr failure;
    try {
        ReportFile copy = co_await render(std::move(*made));
        left = co_await handOver(std::move(copy));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!left)
        co_await db.run([ids](AppDatabase& d) { ReceiptLog::withdrawPrints(d, ids); });
    if (failure)
        std::rethrow_exception(failure);
    co_return left;
}

QCoro::Task<> printReceipts(Database& db, ReceiptJob job, ReportOutput output)
{
    const Clock* clock = &output.clock; // the program's, outlives any preview
    co_await output.sink.deliverCounted([&db, job] { return previewReceipts(db, job); },
                                        [&db, job, clock](HandOver handOver) {
                                            return issueReceipts(db, job, clock->now(), std::move(handOver));
                                        });
}

QHash<QString, Donor> donorOf(AppDatabase& d, const Transaction& t)
{
    QHash<QString, Donor> donors;
    if (t.memberId)
        if (auto donor = d.donors().selectOne(Query{QStringLiteral("id = ?"), {*t.memberId}, {}}))
            donors.insert(donor->id, *donor);
    return donors;
}

} // namespace

QList<ReceiptReports::NumberedVoucher> ReceiptReports::vouchersNumbered(AppDatabase& d, const QString& voucherNo)
{
    const QHash<QString, AccountHead> heads = headsById(d);
    QList<NumberedVoucher> found;
    d.transactions().forEach(Query{QStringLiteral("voucher_no = ?"), {voucherNo}, QStringLiteral("transaction_date")},
                             [&](const Transaction& t) {
                                 const auto h = heads.constFind(t.headId);
                                 found << NumberedVoucher{t, h == heads.constEnd() ? std::nullopt
                                                                                   : std::optional<AccountHead>(*h)};
                             });
    return found;
}

std::optional<VoucherSlip> ReceiptReports::receiptSlip(AppDatabase& d, const QString& voucherId, const GlobalSettings& s)
{
    const std::optional<Transaction> t =
        d.transactions().selectOne(Query{QStringLiteral("id = ? AND ") + receiptCondition(), {voucherId}, {}});
    if (!t)
        return std::nullopt;
    VoucherSlip r = slipOf(SlipKind::Receipt, *t, donorOf(d, *t), headsById(d), s);
    r.duplicate = ReceiptLog::timesPrinted(d, voucherId) > 0;
    return r;
}

QList<VoucherSlip> ReceiptReports::periodReceipts(AppDatabase& d, const GlobalSettings& s)
{
    const QHash<QString, Donor> donors = donorsById(d);
    const QHash<QString, AccountHead> heads = headsById(d);
    const QHash<QString, qint64> printed = ReceiptLog::timesPrinted(d);
    QList<VoucherSlip> receipts;
    d.transactions().forEach(periodQuery(s, receiptCondition(), {}, byVoucherNumber), [&](const Transaction& t) {
        VoucherSlip r = slipOf(SlipKind::Receipt, t, donors, heads, s);
        r.duplicate = printed.value(t.id) > 0;
        receipts << r;
    });
    return receipts;
}

ReportDocument ReceiptReports::receiptDocument(QList<VoucherSlip> receipts, const GlobalSettings& s, bool twoPerSheet)
{
    return slipDocument(SlipKind::Receipt, std::move(receipts), s, twoPerSheet);
}

std::optional<ReportDocument> ReceiptReports::givingStatements(AppDatabase& d, qint64 donorCode, const GlobalSettings& s,
                                                               QDate)
{
    QString where = receiptCondition() + QStringLiteral(" AND member_id IN (SELECT id FROM donors");
    QVariantList args;
    if (donorCode != 0) {
        where += QStringLiteral(" WHERE donor_code = ?");
        args << donorCode;
    }
    where += QLatin1Char(')');
    auto vouchers = std::make_shared<VoucherSpool>();
    d.transactions().forEach(
        periodQuery(s, where, args,
                    QStringLiteral("(SELECT donor_code FROM donors WHERE id = member_id), transaction_date, ") + byVoucherNumber),
        [&](const Transaction& t) { vouchers->append(t); });
    if (vouchers->count() == 0)
        return std::nullopt;
    const QHash<QString, Donor> donors = donorsById(d);
    const QHash<QString, AccountHead> heads = headsById(d);

    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = Margins::all(40);
    doc.header = [s, period = PdfHelper::periodLabel(s)](int) {
        BlockList h = organisationHeader(s, QStringLiteral("Statement of Giving"), 18);
        h.push_back(TextBlock{{period, {palette::grey, 10}, Align::Center, 2}});
        h.push_back(SpaceBlock{14});
        return h;
    };
    const QList<int> widths{2, 2, 5, 3};
    doc.body = [=](BlockSink& out) {
        QString donorId;
        double total = 0;
        int row = 0;
        auto closeDonor = [&] {
            out.add(PdfHelper::grandTotalRow({QStringLiteral("Total"), s.formatCurrency(total)}, {9, 3}));
            out.add(SpaceBlock{6});
            out.add(TextBlock{{amountInWords(total, s), {palette::ink, 10, true}}});
            out.add(SpaceBlock{18});
            out.add(TextBlock{{s.thankYouLine, {palette::teal, 11}, Align::Center}});
            out.add(signatureBlocks(s.signatureLabel));
        };
        auto openDonor = [&](const Donor& donor) {
            if (!donorId.isEmpty())
                out.add(PageBreakBlock{});
            out.add(TextBlock{{donorLabel(donor), {palette::ink, 13, true}}});
            for (const std::optional<QString>& line : {donor.address, donor.phoneNumber, donor.email})
                if (line && !line->trimmed().isEmpty())
                    out.add(TextBlock{{*line, {palette::grey, 9}, Align::Left, 1}});
            out.add(SpaceBlock{10});
            out.add(PdfHelper::tableHeader({QStringLiteral("Date"), QStringLiteral("Receipt No."), QStringLiteral("Head"),
                                            QStringLiteral("Amount (%1)").arg(s.currencySymbol)},
                                           widths));
            total = 0;
            row = 0;
        };
        vouchers->forEach([&](const Transaction& t) {
            if (*t.memberId != donorId) {
                if (!donorId.isEmpty())
                    closeDonor();
                openDonor(donors.value(*t.memberId));
                donorId = *t.memberId;
            }
            const auto head = heads.constFind(t.headId);
            out.add(PdfHelper::dataRow({s.formatDate(t.transactionDate), t.voucherNo,
                                        head != heads.constEnd() ? head->headName : QStringLiteral("Unknown"),
                                        s.formatAmount(t.amount)},
                                       row++, widths));
            total += t.amount;
        });
        closeDonor();
    };
    return doc;
}

QCoro::Task<> ReceiptReports::generateReceipt(Database& db, QString voucherId, GlobalSettings s, ReportOutput out)
{
    ReceiptJob job{[voucherId, s](AppDatabase& d) {
                       const std::optional<VoucherSlip> r = receiptSlip(d, voucherId, s);
                       return r ? QList<VoucherSlip>{*r} : QList<VoucherSlip>{};
                   },
                   s, false, {}, out.clock.today()};
    return printReceipts(db, std::move(job), out);
}

QCoro::Task<> ReceiptReports::generateReceipts(Database& db, GlobalSettings s, ReportOutput out)
{
    ReceiptJob job{[s](AppDatabase& d) { return periodReceipts(d, s); }, s, true, QStringLiteral("Receipts"),
                   out.clock.today()};
    return printReceipts(db, std::move(job), out);
}

QCoro::Task<> ReceiptReports::generateGivingStatements(Database& db, qint64 donorCode, GlobalSettings s, ReportOutput out)
{
    const QDate today = out.clock.today();
    const QString base = donorCode != 0 ? QStringLiteral("GivingStatement_%1").arg(donorCode)
                                        : QStringLiteral("GivingStatements");
    return PdfHelper::produce(db, PdfHelper::datedName(base, today), out,
                              [=](AppDatabase& d) { return givingStatements(d, donorCode, s, today); });
}
