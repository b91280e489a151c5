#include "reports/payment_vouchers.h"

#include "database/app_database.h"
#include "database/database.h"
#include "fonts/app_fonts.h"
#include "reports/pdf_helper.h"
#include "reports/report_lookups.h"
#include "seams/clock.h"

using namespace report;

std::optional<VoucherSlip> PaymentVouchers::voucherSlip(AppDatabase& d, const QString& voucherId, const GlobalSettings& s)
{
    const std::optional<Transaction> t =
        d.transactions().selectOne(Query{QStringLiteral("id = ? AND ") + paymentCondition(), {voucherId}, {}});
    if (!t)
        return std::nullopt;
    return slipOf(SlipKind::PaymentVoucher, *t, {}, headsById(d), s);
}

QList<VoucherSlip> PaymentVouchers::periodVouchers(AppDatabase& d, const GlobalSettings& s)
{
    const QHash<QString, AccountHead> heads = headsById(d);
    QList<VoucherSlip> slips;
    d.transactions().forEach(
        periodQuery(s, paymentCondition(), {}, QStringLiteral("CAST(voucher_no AS INTEGER), voucher_no, transaction_date")),
        [&](const Transaction& t) { slips << slipOf(SlipKind::PaymentVoucher, t, {}, heads, s); });
    return slips;
}

QCoro::Task<> PaymentVouchers::generateVoucher(Database& db, QString voucherId, GlobalSettings s, ReportOutput out)
{
    AppFonts::loadReportFonts();
    // Read first: the file is named after the voucher's number.
    std::optional<VoucherSlip> slip = co_await db.run([voucherId, s](AppDatabase& d) { return voucherSlip(d, voucherId, s); });
    if (!slip)
        co_return;
    const QString name = PdfHelper::datedName(QStringLiteral("PaymentVoucher_") + fileNamePart(slip->number), out.clock.today());
    co_await PdfHelper::savePdf(db, name, out, [slip = *slip, s](AppDatabase&) -> std::optional<ReportDocument> {
        return slipDocument(SlipKind::PaymentVoucher, {slip}, s, false);
    });
}

QCoro::Task<> PaymentVouchers::generateVouchers(Database& db, GlobalSettings s, ReportOutput out)
{
    return PdfHelper::produce(db, PdfHelper::datedName(QStringLiteral("PaymentVouchers"), out.clock.today()), out,
                              [s](AppDatabase& d) -> std::optional<ReportDocument> {
                                  QList<VoucherSlip> slips = periodVouchers(d, s);
                                  if (slips.isEmpty())
                                      return std::nullopt;
                                  return slipDocument(SlipKind::PaymentVoucher, std::move(slips), s, true);
                              });
}
