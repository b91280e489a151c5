#pragma once

#include "reports/voucher_slips.h"
#include "seams/report_sink.h"
#include "settings/global_settings.h"

#include <optional>
#include <QCoroTask>
#include <QList>

class AppDatabase;
class Database;

// Payment vouchers: the A5 document for money paid out ("Paid to" the
// description, towards the head), signed by whoever prepared, approved and
// received it. Any voucher that is not income has one. They are not counted
// copies: every print is alike.
class PaymentVouchers {
public:
    static QCoro::Task<> generateVoucher(Database& db, QString voucherId, GlobalSettings settings, ReportOutput output);
    // The period's payment vouchers, two to an A4 sheet, in voucher-number order.
    static QCoro::Task<> generateVouchers(Database& db, GlobalSettings settings, ReportOutput output);

    // Nothing: no such voucher, or it is not a payment.
    static std::optional<VoucherSlip> voucherSlip(AppDatabase& d, const QString& voucherId, const GlobalSettings& s);
    static QList<VoucherSlip> periodVouchers(AppDatabase& d, const GlobalSettings& s);
};
