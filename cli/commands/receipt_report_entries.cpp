#include "report_entries.h"

#include "database/database.h"
#include "reports/receipt_reports.h"

// Receipts, the receipt register and the giving statements of `tandrel-cli report`.
namespace {

// The one voucher a receipt number and an optional head name: a number is unique only within its head.
QString receiptVoucher(Database& db, const QStringList& args)
{
    QString head;
    if (args.size() == 3) {
        if (args[1] != QLatin1String("--head"))
            throw CliFailure{QStringLiteral("Usage: tandrel-cli report receipt VOUCHER_NO [--head HEAD] --out FILE.pdf"), 2};
        head = args[2];
    } else if (args.size() != 1) {
        throw CliFailure{QStringLiteral("Usage: tandrel-cli report receipt VOUCHER_NO [--head HEAD] --out FILE.pdf"), 2};
    }
    const QString number = args[0];
    QList<ReceiptReports::NumberedVoucher> found =
        db.runSync([&](AppDatabase& d) { return ReceiptReports::vouchersNumbered(d, number); });
    if (!head.isEmpty()) {
        const QString headId = headIdArg(db, head);
        found.removeIf([&](const ReceiptReports::NumberedVoucher& v) { return v.voucher.headId != headId; });
        if (found.isEmpty())
            throw CliFailure{QStringLiteral("No voucher numbered %1 is on the account head \"%2\".").arg(number, head), 1};
    }
    if (found.isEmpty())
        throw CliFailure{QStringLiteral("No voucher has the number %1.").arg(number), 1};
    if (found.size() > 1) {
        QStringList heads;
        for (const auto& v : found)
            heads << QStringLiteral("\"%1\"").arg(v.headName);
        heads.removeDuplicates();
        throw CliFailure{QStringLiteral("%1 vouchers have the number %2 (heads %3); say which with --head HEAD.")
                             .arg(found.size())
                             .arg(number, heads.join(QStringLiteral(", "))),
                         2};
    }
    return found.first().voucher.id;
}

qint64 donorCodeArg(Database& db, const QStringList& args)
{
    if (args.isEmpty())
        return 0;
    bool ok = false;
    const qint64 code = args[0].toLongLong(&ok);
    if (!ok || code <= 0)
        throw CliFailure{QStringLiteral("A donor code is a whole number, not \"%1\".").arg(args[0]), 2};
    if (db.runSync([&](AppDatabase& d) { return d.donors().count(Query{QStringLiteral("donor_code = ?"), {code}, {}}); }) == 0)
        throw CliFailure{QStringLiteral("No donor has the code %1.").arg(code), 1};
    return code;
}

const ReportRegistration registration{{
    {"receipt", {"VOUCHER_NO", "[--head HEAD]"}, [](CliContext& c, const QStringList& a, ReportOutput o) {
         return ReceiptReports::generateReceipt(c.database, receiptVoucher(c.database, a), c.settings, o); },
     "No such voucher."},
    {"receipts", {}, [](CliContext& c, const QStringList&, ReportOutput o) {
         return ReceiptReports::generateReceipts(c.database, c.settings, o); },
     "The period has no income vouchers."},
    {"receipt-register", {}, [](CliContext& c, const QStringList&, ReportOutput o) {
         return ReceiptReports::generateRegister(c.database, c.settings, o); }, {}},
    {"giving-statements", {"[CODE]"}, [](CliContext& c, const QStringList& a, ReportOutput o) {
         return ReceiptReports::generateGivingStatements(c.database, donorCodeArg(c.database, a), c.settings, o); },
     "No donor gave in the period."},
}};

} // namespace
