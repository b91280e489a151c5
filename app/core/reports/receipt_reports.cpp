#include "reports/receipt_reports.h"
#include "fonts/app_fonts.h"

#include "books/amount_in_words.h"
#include "database/app_database.h"
#include "database/database.h"
#include "database/receipt_log.h"
#include "reports/pdf_helper.h"
#include "reports/report_lookups.h"
#include "reports/voucher_spool.h"
#include "seams/clock.h"

#include <algorithm>
#include <vector>

using namespace report;

namespace {

const QString incomeVouchers = QStringLiteral("head_id IN (SELECT id FROM account_heads WHERE category = 'Income')");
// Numbers as numbers where they are numbers ("9" before "10"), then as text.
const QString byVoucherNumber = QStringLiteral("CAST(voucher_no AS INTEGER), voucher_no, transaction_date");

const QColor stampColor{0xF2, 0xC4, 0xC4};

QString words(double amount, const GlobalSettings& s)
{
    return amountInWords(amount, s.currencySymbol, s.thousandsSep == QLatin1String("indian"));
}

// The organisation's name with its address and registration lines, and a title under them.
BlockList organisationHeader(const GlobalSettings& s, const QString& title, qreal nameSize)
{
    BlockList h{TextBlock{{s.orgName, {palette::teal, nameSize, true}, Align::Center}}};
    if (!s.orgAddress.trimmed().isEmpty())
        h.push_back(TextBlock{{s.orgAddress, {palette::ink, 9}, Align::Center, 2}});
    if (!s.orgRegistration.trimmed().isEmpty())
        h.push_back(TextBlock{{s.orgRegistration, {palette::grey, 8}, Align::Center, 1}});
    h.push_back(SpaceBlock{6});
    h.push_back(RuleBlock{palette::teal, 1.5});
    h.push_back(SpaceBlock{10});
    h.push_back(TextBlock{{title, {palette::ink, 14, true}, Align::Center}});
    return h;
}

RowBlock rowOf(QList<Cell> cells)
{
    RowBlock row;
    row.cells = std::move(cells);
    return row;
}

Cell textCell(const QString& text, TextStyle style, int weight, Align align = Align::Left)
{
    Cell c;
    c.weight = weight;
    c.padding = Padding::symmetric(0, 4);
    c.paragraphs = {Paragraph{text, style, align}};
    return c;
}

// "Label   value" with the label small and grey.
RowBlock fieldRow(const QString& label, const QString& value, bool bold = false)
{
    return rowOf({textCell(label, {palette::grey, 9}, 2), textCell(value, {palette::ink, 11, bold}, 5)});
}

// A line to sign on with its label under it, at the right.
BlockList signatureBlocks(const QString& label)
{
    Cell line;
    line.weight = 2;
    line.fill = palette::ink;
    line.minHeight = 0.7;
    Cell gap;
    gap.weight = 3;
    return {SpaceBlock{36}, rowOf({gap, line}), rowOf({gap, textCell(label, {palette::grey, 9}, 2, Align::Center)})};
}

void addReceipt(BlockSink& out, const ReceiptFields& r, const GlobalSettings& s)
{
    if (r.duplicate)
        out.add(StampBlock{QStringLiteral("DUPLICATE"), {stampColor, 60, true}, 35});
    out.add(organisationHeader(s, QStringLiteral("RECEIPT"), 16));
    out.add(SpaceBlock{10});
    out.add(rowOf({textCell(QStringLiteral("Receipt No. ") + r.receiptNo, {palette::ink, 10, true}, 3),
                   textCell(r.duplicate ? QStringLiteral("DUPLICATE") : QString(), {palette::expenseRed, 10, true}, 2),
                   textCell(QStringLiteral("Date: ") + r.date, {palette::ink, 10}, 3, Align::Right)}));
    out.add(SpaceBlock{8});
    out.add(fieldRow(QStringLiteral("Received with thanks from"), r.receivedFrom, true));
    out.add(fieldRow(QStringLiteral("towards"), r.towards));
    out.add(fieldRow(QStringLiteral("the sum of"), r.amountWords));
    if (!r.remarks.isEmpty())
        out.add(fieldRow(QStringLiteral("Remarks"), r.remarks));
    out.add(SpaceBlock{10});
    Cell figures = textCell(r.amountFigures, {palette::teal, 15, true}, 1);
    figures.padding = Padding::symmetric(12, 6);
    BoxBlock box;
    box.content = rowOf({figures});
    box.fill = palette::paleTeal;
    box.borderColor = palette::teal;
    box.borderWidth = 1;
    box.radius = 4;
    box.fitContent = true;
    out.add(box);
    out.add(signatureBlocks(s.signatureLabel));
}

ReceiptFields fieldsOf(const Transaction& t, const QHash<QString, Donor>& donors, const QHash<QString, AccountHead>& heads,
                       const GlobalSettings& s, qint64 timesPrinted)
{
    ReceiptFields r;
    r.voucherId = t.id;
    r.receiptNo = t.voucherNo;
    r.date = s.formatDate(t.transactionDate);
    const auto donor = t.memberId ? donors.constFind(*t.memberId) : donors.constEnd();
    r.receivedFrom = donor != donors.constEnd() ? donorLabel(*donor) : t.description.value_or(QString());
    const auto head = heads.constFind(t.headId);
    r.towards = head != heads.constEnd() ? head->headName : QStringLiteral("Unknown");
    r.amountFigures = s.formatCurrency(t.amount);
    r.amountWords = words(t.amount, s);
    r.remarks = t.remarks.value_or(QString());
    r.duplicate = timesPrinted > 0;
    return r;
}

using ReadReceipts = std::function<QList<ReceiptFields>(AppDatabase&)>;

// Reads, renders and delivers the receipts, then counts them as printed if
// they reached the user: one dropped on the way is not a duplicate next time.
QCoro::Task<> printReceipts(Database& db, QString baseName, ReportOutput output, GlobalSettings s, bool twoPerSheet,
                            ReadReceipts read)
{
    AppFonts::loadReportFonts();
    auto printed = std::make_shared<QStringList>();
    PdfHelper::Build build = [printed, read = std::move(read), s, twoPerSheet](AppDatabase& d)
        -> std::optional<ReportDocument> {
        QList<ReceiptFields> receipts = read(d);
        if (receipts.isEmpty())
            return std::nullopt;
        for (const ReceiptFields& r : receipts)
            *printed << r.voucherId;
        return ReceiptReports::receiptDocument(std::move(receipts), s, twoPerSheet);
    };
    const bool delivered = co_await PdfHelper::savePdf(db, std::move(baseName), output, std::move(build));
    if (!delivered)
        co_return;
    auto recording = db.run([printed, at = output.clock.now()](AppDatabase& d) { ReceiptLog::recordPrints(d, *printed, at); });
    co_await std::move(recording);
}

} // namespace

QList<ReceiptReports::NumberedVoucher> ReceiptReports::vouchersNumbered(AppDatabase& d, const QString& voucherNo)
{
    const QHash<QString, AccountHead> heads = headsById(d);
    QList<NumberedVoucher> found;
    d.transactions().forEach(Query{QStringLiteral("voucher_no = ?"), {voucherNo}, QStringLiteral("transaction_date")},
                             [&](const Transaction& t) {
                                 const auto h = heads.constFind(t.headId);
                                 found << NumberedVoucher{t, h == heads.constEnd() ? QString() : h->headName};
                             });
    return found;
}

std::optional<ReceiptFields> ReceiptReports::receiptFields(AppDatabase& d, const QString& voucherId, const GlobalSettings& s)
{
    const std::optional<Transaction> t = d.transactions().selectOne(Query{QStringLiteral("id = ?"), {voucherId}, {}});
    if (!t)
        return std::nullopt;
    QHash<QString, Donor> donors;
    if (t->memberId)
        if (auto donor = d.donors().selectOne(Query{QStringLiteral("id = ?"), {*t->memberId}, {}}))
            donors.insert(donor->id, *donor);
    return fieldsOf(*t, donors, headsById(d), s, ReceiptLog::timesPrinted(d, voucherId));
}

QList<ReceiptFields> ReceiptReports::periodReceipts(AppDatabase& d, const GlobalSettings& s)
{
    const QHash<QString, Donor> donors = donorsById(d);
    const QHash<QString, AccountHead> heads = headsById(d);
    const QHash<QString, qint64> printed = ReceiptLog::timesPrinted(d);
    QList<ReceiptFields> receipts;
    d.transactions().forEach(periodQuery(s, incomeVouchers, {}, byVoucherNumber), [&](const Transaction& t) {
        receipts << fieldsOf(t, donors, heads, s, printed.value(t.id));
    });
    return receipts;
}

ReportDocument ReceiptReports::receiptDocument(QList<ReceiptFields> receipts, const GlobalSettings& s, bool twoPerSheet)
{
    ReportDocument doc;
    doc.format = PageFormat::A5Portrait;
    doc.margins = Margins::all(28);
    doc.twoPerSheet = twoPerSheet;
    doc.cutLineColor = palette::grey;
    doc.body = [receipts = std::move(receipts), s](BlockSink& out) {
        for (qsizetype i = 0; i < receipts.size(); ++i) {
            if (i > 0)
                out.add(PageBreakBlock{});
            addReceipt(out, receipts[i], s);
        }
    };
    return doc;
}

QString ReceiptReports::missingNumbers(const QStringList& numbers)
{
    std::vector<qint64> values;
    for (const QString& n : numbers) {
        bool ok = false;
        const qint64 v = n.trimmed().toLongLong(&ok);
        if (ok)
            values.push_back(v);
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    QStringList gaps;
    for (size_t i = 1; i < values.size(); ++i) {
        const qint64 from = values[i - 1] + 1, to = values[i] - 1;
        if (from == to)
            gaps << QString::number(from);
        else if (from < to)
            gaps << QStringLiteral("%1–%2").arg(from).arg(to);
    }
    return gaps.join(QStringLiteral(", "));
}

ReportDocument ReceiptReports::registerDocument(AppDatabase& d, const GlobalSettings& s, QDate today)
{
    const QHash<QString, Donor> donors = donorsById(d);
    const QHash<QString, AccountHead> heads = headsById(d);
    const QHash<QString, qint64> printedById = ReceiptLog::timesPrinted(d);
    auto vouchers = std::make_shared<VoucherSpool>();
    auto printed = std::make_shared<std::vector<qint64>>(); // the spool keeps no voucher ids
    d.transactions().forEach(
        periodQuery(s, incomeVouchers, {},
                    QStringLiteral("(SELECT head_name FROM account_heads WHERE id = head_id), head_id, ") + byVoucherNumber),
        [&](const Transaction& t) {
            vouchers->append(t);
            printed->push_back(printedById.value(t.id));
        });

    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = Margins::all(32);
    const QList<int> widths{3, 3, 7, 6, 4, 2, 2};
    const QStringList labels{QStringLiteral("No."),   QStringLiteral("Date"),    QStringLiteral("Donor"),
                             QStringLiteral("Head"),  QStringLiteral("Amount (%1)").arg(s.currencySymbol),
                             QStringLiteral("Printed"), QStringLiteral("Times")};
    doc.header = [org = s.orgName, period = PdfHelper::periodLabel(s), today, labels, widths](int) {
        BlockList h = PdfHelper::reportHeader(org, period, QStringLiteral("Receipt Register"), today);
        h.push_back(PdfHelper::tableHeader(labels, widths));
        return h;
    };
    doc.body = [=](BlockSink& out) {
        QString headId;
        QStringList numbers;
        double total = 0;
        auto closeHead = [&] {
            const QString gaps = missingNumbers(numbers);
            if (!gaps.isEmpty())
                out.add(PdfHelper::dataRow({QStringLiteral("missing numbers: ") + gaps}, 1, {1},
                                           PdfHelper::RowOptions{{Align::Left}, palette::paleTeal, false, {}, palette::expenseRed}));
            numbers.clear();
        };
        size_t i = 0;
        vouchers->forEach([&](const Transaction& t) {
            if (t.headId != headId && !numbers.isEmpty())
                closeHead();
            headId = t.headId;
            numbers << t.voucherNo;
            const qint64 times = (*printed)[i];
            const auto donor = t.memberId ? donors.constFind(*t.memberId) : donors.constEnd();
            const auto head = heads.constFind(t.headId);
            out.add(PdfHelper::dataRow({t.voucherNo, s.formatDate(t.transactionDate),
                                        donor != donors.constEnd() ? donorLabel(*donor) : t.description.value_or(QString()),
                                        head != heads.constEnd() ? head->headName : QStringLiteral("Unknown"),
                                        s.formatAmount(t.amount), times > 0 ? QStringLiteral("Yes") : QStringLiteral("No"),
                                        QString::number(times)},
                                       int(i), widths,
                                       PdfHelper::RowOptions::aligned({Align::Left, Align::Left, Align::Left, Align::Left,
                                                                       Align::Right, Align::Center, Align::Right})));
            total += t.amount;
            ++i;
        });
        if (!numbers.isEmpty())
            closeHead();
        out.add(PdfHelper::grandTotalRow({QStringLiteral("Total"), s.formatAmount(total), QString()}, {19, 4, 4}));
    };
    return doc;
}

std::optional<ReportDocument> ReceiptReports::givingStatements(AppDatabase& d, qint64 donorCode, const GlobalSettings& s,
                                                               QDate today)
{
    QString where = incomeVouchers + QStringLiteral(" AND member_id IN (SELECT id FROM donors");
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
            out.add(TextBlock{{words(total, s), {palette::ink, 10, true}}});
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
    return printReceipts(db, PdfHelper::datedName(QStringLiteral("Receipt"), out.clock.today()), out, s, false,
                         [voucherId, s](AppDatabase& d) {
                             const std::optional<ReceiptFields> r = receiptFields(d, voucherId, s);
                             return r ? QList<ReceiptFields>{*r} : QList<ReceiptFields>{};
                         });
}

QCoro::Task<> ReceiptReports::generateReceipts(Database& db, GlobalSettings s, ReportOutput out)
{
    return printReceipts(db, PdfHelper::datedName(QStringLiteral("Receipts"), out.clock.today()), out, s, true,
                         [s](AppDatabase& d) { return periodReceipts(d, s); });
}

QCoro::Task<> ReceiptReports::generateRegister(Database& db, GlobalSettings s, ReportOutput out)
{
    const QDate today = out.clock.today();
    return PdfHelper::produce(db, PdfHelper::datedName(QStringLiteral("ReceiptRegister"), today), out,
                   [=](AppDatabase& d) -> std::optional<ReportDocument> { return registerDocument(d, s, today); });
}

QCoro::Task<> ReceiptReports::generateGivingStatements(Database& db, qint64 donorCode, GlobalSettings s, ReportOutput out)
{
    const QDate today = out.clock.today();
    const QString base = donorCode != 0 ? QStringLiteral("GivingStatement_%1").arg(donorCode)
                                        : QStringLiteral("GivingStatements");
    return PdfHelper::produce(db, PdfHelper::datedName(base, today), out,
                              [=](AppDatabase& d) { return givingStatements(d, donorCode, s, today); });
}
