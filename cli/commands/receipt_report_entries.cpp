#include "report_entries.h"

#include "database/database.h"
#include "reports/payment_vouchers.h"
#include "reports/receipt_reports.h"
#include "reports/report_lookups.h"

// Receipts, payment vouchers, the receipt register and the giving statements of `tandrel-cli report`.
namespace {

using report::SlipKind;

// What a voucher that prints as something else is told.
QString notThatKind(const ReceiptReports::NumberedVoucher& v, SlipKind wanted)
{
    const QString number = v.voucher.voucherNo;
    const std::optional<SlipKind> kind = v.head ? report::slipKindOf(*v.head, v.voucher.amount) : std::nullopt;
    if (kind == SlipKind::PaymentVoucher)
        return QStringLiteral("Voucher %1 is a payment: print its payment voucher instead.").arg(number);
    if (kind == SlipKind::Receipt)
        return QStringLiteral("Voucher %1 is money received: print its receipt instead.").arg(number);
    if (!v.head)
        return QStringLiteral("Voucher %1 has no account head any more: it prints as nothing.").arg(number);
    if (wanted == SlipKind::PaymentVoucher)
        return QStringLiteral("Voucher %1 is not a payment: it has no payment voucher.").arg(number);
    if (v.voucher.amount > 0)
        return QStringLiteral("Voucher %1 is an opening balance: it has no receipt.").arg(number);
    return QStringLiteral("Voucher %1 is not an amount received: it has no receipt.").arg(number);
}

// The one voucher of a number and an optional head that prints as `wanted`:
// a number is unique only within its head.
QString numberedVoucher(Database& db, const QStringList& args, SlipKind wanted, const QString& usage)
{
    QString head;
    if (args.size() == 3 && args[1] == QLatin1String("--head"))
        head = args[2];
    else if (args.size() != 1)
        throw CliFailure{QStringLiteral("Usage: tandrel-cli report %1 --out FILE.pdf").arg(usage), 2};
    const QString number = args[0];
    QList<ReceiptReports::NumberedVoucher> found =
        db.runSync([&](AppDatabase& d) { return ReceiptReports::vouchersNumbered(d, number); });
    if (!head.isEmpty()) {
        const QString headId = headIdArg(db, head);
        if (headId.isEmpty())
            throw CliFailure{QStringLiteral("No account head is \"%1\" (give its id or exact name).").arg(head), 1};
        found.removeIf([&](const ReceiptReports::NumberedVoucher& v) { return v.voucher.headId != headId; });
        if (found.isEmpty())
            throw CliFailure{QStringLiteral("No voucher numbered %1 is on the account head \"%2\".").arg(number, head), 1};
    }
    if (found.isEmpty())
        throw CliFailure{QStringLiteral("No voucher has the number %1.").arg(number), 1};
    QList<ReceiptReports::NumberedVoucher> printable = found;
    printable.removeIf([&](const ReceiptReports::NumberedVoucher& v) {
        return !v.head || report::slipKindOf(*v.head, v.voucher.amount) != wanted;
    });
    if (printable.isEmpty())
        throw CliFailure{notThatKind(found.first(), wanted), 2};
    if (printable.size() > 1) {
        QStringList heads;
        for (const auto& v : printable)
            heads << QStringLiteral("\"%1\"").arg(v.headName());
        heads.removeDuplicates();
        throw CliFailure{QStringLiteral("%1 vouchers have the number %2 (heads %3); say which with --head HEAD.")
                             .arg(printable.size())
                             .arg(number, heads.join(QStringLiteral(", "))),
                         2};
    }
    return printable.first().voucher.id;
}

// A donor code that names a donor with receipts in the period, or 0 for all donors.
qint64 donorCodeArg(CliContext& c, const QStringList& args)
{
    if (args.isEmpty())
        return 0;
    bool ok = false;
    const qint64 code = args[0].toLongLong(&ok);
    if (!ok)
        throw CliFailure{QStringLiteral("A donor code is a whole number, not \"%1\".").arg(args[0]), 2};
    const auto [donors, receipts] = c.database.runSync([&](AppDatabase& d) {
        const qint64 named = d.donors().count(Query{QStringLiteral("donor_code = ?"), {code}, {}});
        const qint64 given = d.transactions().count(report::periodQuery(
            c.settings, report::receiptCondition() + QStringLiteral(" AND member_id IN (SELECT id FROM donors WHERE donor_code = ?)"),
            {code}));
        return std::pair{named, given};
    });
    if (donors == 0)
        throw CliFailure{QStringLiteral("No donor has the code %1.").arg(code), 1};
    if (receipts == 0)
        throw CliFailure{QStringLiteral("Donor %1 gave nothing in the period.").arg(code), 1};
    return code;
}

ReceiptReports::Series seriesArg(const QStringList& args)
{
    if (args.isEmpty())
        return ReceiptReports::Series::One;
    if (args == QStringList{QStringLiteral("--by-head")})
        return ReceiptReports::Series::ByHead;
    throw CliFailure{QStringLiteral("Usage: tandrel-cli report receipt-register [--by-head] --out FILE.pdf"), 2};
}

const ReportRegistration registration{{
    {"receipt", {"VOUCHER_NO", "[--head HEAD]"}, [](CliContext& c, const QStringList& a, ReportOutput o) {
         const QString id = numberedVoucher(c.database, a, SlipKind::Receipt, QStringLiteral("receipt VOUCHER_NO [--head HEAD]"));
         return ReceiptReports::generateReceipt(c.database, id, c.settings, o); },
     "No such voucher."},
    {"receipts", {}, [](CliContext& c, const QStringList&, ReportOutput o) {
         return ReceiptReports::generateReceipts(c.database, c.settings, o); },
     "The period has no receipts."},
    {"receipt-register", {"[--by-head]"}, [](CliContext& c, const QStringList& a, ReportOutput o) {
         return ReceiptReports::generateRegister(c.database, c.settings, seriesArg(a), o); },
     "The period has no receipts."},
    {"giving-statements", {"[CODE]"}, [](CliContext& c, const QStringList& a, ReportOutput o) {
         return ReceiptReports::generateGivingStatements(c.database, donorCodeArg(c, a), c.settings, o); },
     "No donor gave in the period."},
    {"payment-voucher", {"VOUCHER_NO", "[--head HEAD]"}, [](CliContext& c, const QStringList& a, ReportOutput o) {
         const QString id = numberedVoucher(c.database, a, SlipKind::PaymentVoucher,
                                            QStringLiteral("payment-voucher VOUCHER_NO [--head HEAD]"));
         return PaymentVouchers::generateVoucher(c.database, id, c.settings, o); },
     "No such voucher."},
    {"payment-vouchers", {}, [](CliContext& c, const QStringList&, ReportOutput o) {
         return PaymentVouchers::generateVouchers(c.database, c.settings, o); },
     "The period has no payments."},
}};

} // namespace
