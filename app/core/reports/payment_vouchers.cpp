/*
 * Turns payment transactions into printable voucher slips, either one chosen by id or all those of
 * the period in the settings, and describes both as report entries. Both queries carry
 * paymentCondition(), so a transaction that fails it appears in neither report. In each entry,
 * build reads the slips first and passes them to slipDocument for layout. When there are no slips
 * it returns nothing rather than an empty document.
 */
#include "reports/payment_vouchers.h"

#include "database/app_database.h"
#include "reports/pdf_helper.h"
#include "reports/receipt_reports.h"
#include "reports/report_lookups.h"

using namespace report;

std::optional<VoucherSlip> report::paymentVoucherSlip(AppDatabase& d, const QString& voucherId, const GlobalSettings& s)
{
    // The id is bound as a parameter and joined to the payment condition with AND, so the id of an
    // existing receipt gives the same empty result as an unknown id.
    const std::optional<Transaction> t =
        d.transactions().selectOne(Query{QStringLiteral("id = ? AND ") + paymentCondition(), {voucherId}, {}});
    if (!t)
        return std::nullopt;
    return slipOf(SlipKind::PaymentVoucher, *t, {}, headsById(d), s);
}

QList<VoucherSlip> report::periodPaymentVouchers(AppDatabase& d, const GlobalSettings& s)
{
    // Loaded once before the loop, so that each slip finds its head in memory instead of by a
    // query per row.
    const QHash<QString, AccountHead> heads = headsById(d);
    QList<VoucherSlip> slips;
    SlipFormats formats(s);
    // The cast orders numbers by value, so 9 comes before 10, which text order would reverse. The
    // text and then the date settle ties such as 007 and 7.
    d.transactions().forEach(
        periodQuery(s, paymentCondition(), {}, QStringLiteral("CAST(voucher_no AS INTEGER), voucher_no, transaction_date")),
        [&](const Transaction& t) { slips << slipOf(SlipKind::PaymentVoucher, t, {}, heads, formats); });
    return slips;
}

ReportEntry report::paymentVoucherEntry()
{
    return {
        .name = QStringLiteral("payment-voucher"),
        .commandLine = {.args = {QStringLiteral("VOUCHER_NO"), QStringLiteral("[--head HEAD]")},
                        .read = [](Database& db, const QStringList& a) {
                            // The arguments are resolved to an id here, so build only has to look
                            // up that id.
                            return ReportArgs{.voucherId = voucherToPrint(db, a, SlipKind::PaymentVoucher)};
                        },
                        .nothing = cliSays(QStringLiteral("No such voucher."))},
        .screen = {.section = ReportSection::VoucherRow,
                   .ask = ReportAsk::Voucher,
                   .nothing = screenSays(QT_TRANSLATE_NOOP("Report", "This voucher no longer exists."))},
        .baseName = [](const ReportArgs&, QDate today) { return PdfHelper::datedName(QStringLiteral("PaymentVoucher"), today); },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today) -> std::optional<BuiltReport> {
            std::optional<VoucherSlip> slip = paymentVoucherSlip(d, a.voucherId, s);
            if (!slip)
                return std::nullopt;
            const QString number = slip->number;
            BuiltReport built = slipDocument(SlipKind::PaymentVoucher, {*slip}, s, false, a.texts());
            // The entry's own baseName sees only the arguments and the date. The voucher's number
            // is known once the slip is read, so the name that carries it is set here.
            built.baseName = PdfHelper::datedName(QStringLiteral("PaymentVoucher_") + fileNamePart(number), today);
            return built;
        },
    };
}

ReportEntry report::paymentVouchersEntry()
{
    return {
        .name = QStringLiteral("payment-vouchers"),
        .commandLine = {.nothing = cliSays(QStringLiteral("The period has no payments."))},
        .screen = {.section = ReportSection::Receipts,
                   .title = QT_TRANSLATE_NOOP("Report", "Payment Vouchers of the Period"),
                   .icon = QStringLiteral("request_quote"),
                   .nothing = screenSays(QT_TRANSLATE_NOOP("Report", "No payments in the period."))},
        .baseName = [](const ReportArgs&, QDate today) { return PdfHelper::datedName(QStringLiteral("PaymentVouchers"), today); },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate) -> std::optional<BuiltReport> {
            QList<VoucherSlip> slips = periodPaymentVouchers(d, s);
            // Checked before the list is moved into slipDocument below, after which its contents
            // can no longer be relied on.
            if (slips.isEmpty())
                return std::nullopt;
            return slipDocument(SlipKind::PaymentVoucher, std::move(slips), s, true, a.texts());
        },
    };
}
