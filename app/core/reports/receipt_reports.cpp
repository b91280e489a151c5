#include "reports/receipt_reports.h"

#include "books/amount_in_words.h"
#include "database/app_database.h"
#include "database/database.h"
#include "database/receipt_log.h"
#include "reports/pdf_helper.h"
#include "reports/report_arguments.h"
#include "reports/report_lookups.h"
#include "reports/voucher_spool.h"

#include <algorithm>
#include <cmath>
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

// The receipts, and their print recorded once they reached the user: one
// dropped on the way is not a duplicate next time.
std::optional<BuiltReport> printed(QList<ReceiptFields> receipts, const GlobalSettings& s, bool twoPerSheet)
{
    if (receipts.isEmpty())
        return std::nullopt;
    QStringList ids;
    for (const ReceiptFields& r : receipts)
        ids << r.voucherId;
    BuiltReport built = receiptDocument(std::move(receipts), s, twoPerSheet);
    built.onDelivered = [ids](AppDatabase& d, const QDateTime& at) { ReceiptLog::recordPrints(d, ids, at); };
    return built;
}

// The one voucher of a receipt number and an optional head name: a number is unique only within its head.
QString receiptVoucher(Database& db, const QStringList& args)
{
    QString head;
    if (args.size() == 3) {
        if (args[1] != QLatin1String("--head"))
            throw ReportArgumentError{ReportArgumentError::Usage, {}};
        head = args[2];
    } else if (args.size() != 1) {
        throw ReportArgumentError{ReportArgumentError::Usage, {}};
    }
    const QString number = args[0];
    QList<NumberedVoucher> found = db.runSync([&](AppDatabase& d) { return vouchersNumbered(d, number); });
    if (!head.isEmpty()) {
        const QString headId = headIdNamed(db, head);
        found.removeIf([&](const NumberedVoucher& v) { return v.voucher.headId != headId; });
        if (found.isEmpty())
            throw ReportArgumentError{ReportArgumentError::Unknown,
                                      QStringLiteral("No voucher numbered %1 is on the account head \"%2\".").arg(number, head)};
    }
    if (found.isEmpty())
        throw ReportArgumentError{ReportArgumentError::Unknown, QStringLiteral("No voucher has the number %1.").arg(number)};
    if (found.size() > 1) {
        QStringList heads;
        for (const auto& v : found)
            heads << QStringLiteral("\"%1\"").arg(v.headName);
        heads.removeDuplicates();
        throw ReportArgumentError{ReportArgumentError::Invalid,
                                  QStringLiteral("%1 vouchers have the number %2 (heads %3); say which with --head HEAD.")
                                      .arg(found.size())
                                      .arg(number, heads.join(QStringLiteral(", ")))};
    }
    return found.first().voucher.id;
}

// [CODE]: 0 (every donor) when not given.
qint64 givingDonorCode(Database& db, const QStringList& args)
{
    if (args.isEmpty())
        return 0;
    bool ok = false;
    const qint64 code = args[0].toLongLong(&ok);
    if (!ok || code <= 0)
        throw ReportArgumentError{ReportArgumentError::Invalid,
                                  QStringLiteral("A donor code is a whole number, not \"%1\".").arg(args[0])};
    if (db.runSync([&](AppDatabase& d) { return d.donors().count(Query{QStringLiteral("donor_code = ?"), {code}, {}}); }) == 0)
        throw ReportArgumentError{ReportArgumentError::Unknown, QStringLiteral("No donor has the code %1.").arg(code)};
    return code;
}

} // namespace

QList<NumberedVoucher> report::vouchersNumbered(AppDatabase& d, const QString& voucherNo)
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

std::optional<ReceiptFields> report::receiptFields(AppDatabase& d, const QString& voucherId, const GlobalSettings& s)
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

QList<ReceiptFields> report::periodReceipts(AppDatabase& d, const GlobalSettings& s)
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

ReportDocument report::receiptDocument(QList<ReceiptFields> receipts, const GlobalSettings& s, bool twoPerSheet)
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

QString report::missingNumbers(const QStringList& numbers)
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

ReportDocument report::registerDocument(AppDatabase& d, const GlobalSettings& s, QDate today)
{
    const QHash<QString, Donor> donors = donorsById(d);
    const QHash<QString, AccountHead> heads = headsById(d);
    const QHash<QString, qint64> printedById = ReceiptLog::timesPrinted(d);
    auto vouchers = std::make_shared<VoucherSpool>();
    auto printed = std::make_shared<std::vector<qint64>>(); // the spool keeps no voucher ids
    double magnitude = 0;
    d.transactions().forEach(
        periodQuery(s, incomeVouchers, {},
                    QStringLiteral("(SELECT head_name FROM account_heads WHERE id = head_id), head_id, ") + byVoucherNumber),
        [&](const Transaction& t) {
            vouchers->append(t);
            printed->push_back(printedById.value(t.id));
            magnitude += std::fabs(t.amount);
        });

    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = Margins::all(32);
    const PdfHelper::Columns widths =
        PdfHelper::amountColumns({3, 3, 7, 6, 4, 2, 2}, {4}, PdfHelper::widestAmount(s, magnitude));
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
        out.add(PdfHelper::grandTotalRow({QStringLiteral("Total"), s.formatAmount(total), QString()},
                                         widths.merged(0, 4).merged(2, 4)));
    };
    return doc;
}

std::optional<ReportDocument> report::givingStatements(AppDatabase& d, qint64 donorCode, const GlobalSettings& s,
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

ReportEntry report::receiptEntry()
{
    return {
        .name = QStringLiteral("receipt"),
        .commandLine = {.args = {QStringLiteral("VOUCHER_NO"), QStringLiteral("[--head HEAD]")},
                        .read = [](Database& db, const QStringList& a) { return ReportArgs{.voucherId = receiptVoucher(db, a)}; },
                        .nothing = cliSays(QStringLiteral("No such voucher."))},
        .screen = {.section = ReportSection::VoucherRow,
                   .ask = ReportAsk::Voucher,
                   .nothing = screenSays(QStringLiteral("This voucher no longer exists."))},
        .baseName = [](const ReportArgs&, QDate today) { return PdfHelper::datedName(QStringLiteral("Receipt"), today); },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate) {
            const std::optional<ReceiptFields> r = receiptFields(d, a.voucherId, s);
            return printed(r ? QList<ReceiptFields>{*r} : QList<ReceiptFields>{}, s, false);
        },
    };
}

ReportEntry report::receiptsEntry()
{
    return {
        .name = QStringLiteral("receipts"),
        .commandLine = {.nothing = cliSays(QStringLiteral("The period has no income vouchers."))},
        .screen = {.section = ReportSection::Receipts,
                   .title = QStringLiteral("All Receipts of the Period"),
                   .icon = QStringLiteral("receipt"),
                   .nothing = screenSays(QStringLiteral("No income vouchers in the period."))},
        .baseName = [](const ReportArgs&, QDate today) { return PdfHelper::datedName(QStringLiteral("Receipts"), today); },
        .build = [](AppDatabase& d, const ReportArgs&, const GlobalSettings& s, QDate) {
            return printed(periodReceipts(d, s), s, true);
        },
    };
}

ReportEntry report::receiptRegisterEntry()
{
    return {
        .name = QStringLiteral("receipt-register"),
        .screen = {.section = ReportSection::Receipts, .title = QStringLiteral("Receipt Register"), .icon = QStringLiteral("list")},
        .baseName = [](const ReportArgs&, QDate today) { return PdfHelper::datedName(QStringLiteral("ReceiptRegister"), today); },
        .build = [](AppDatabase& d, const ReportArgs&, const GlobalSettings& s, QDate today) -> std::optional<BuiltReport> {
            return registerDocument(d, s, today);
        },
    };
}

ReportEntry report::givingStatementsEntry()
{
    return {
        .name = QStringLiteral("giving-statements"),
        .commandLine = {.args = {QStringLiteral("[CODE]")},
                        .read = [](Database& db, const QStringList& a) { return ReportArgs{.donorCode = givingDonorCode(db, a)}; },
                        .nothing = cliSays(QStringLiteral("No donor gave in the period."))},
        .screen = {.section = ReportSection::Receipts,
                   .title = QStringLiteral("Giving Statements (All Donors)"),
                   .icon = QStringLiteral("favorite"),
                   .nothing = screenSays(QStringLiteral("No income vouchers in the period."))},
        .baseName = [](const ReportArgs& a, QDate today) {
            return PdfHelper::datedName(a.donorCode != 0 ? QStringLiteral("GivingStatement_%1").arg(a.donorCode)
                                                         : QStringLiteral("GivingStatements"),
                                        today);
        },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today) -> std::optional<BuiltReport> {
            return givingStatements(d, a.donorCode, s, today);
        },
    };
}
