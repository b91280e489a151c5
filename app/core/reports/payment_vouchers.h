#pragma once

#include "reports/report_entry.h"
#include "reports/voucher_slips.h"

#include <optional>
#include <QList>

class AppDatabase;

// Payment vouchers: the A5 document for money paid out ("Paid to" the
// description, towards the head), signed by whoever prepared, approved and
// received it. Every voucher on a head that is not income has one. They are
// not counted copies: every print is alike.
namespace report {

// Nothing: no such voucher, or it is not a payment.
std::optional<VoucherSlip> paymentVoucherSlip(AppDatabase& d, const QString& voucherId, const GlobalSettings& s);
// The period's payments, in voucher-number order.
QList<VoucherSlip> periodPaymentVouchers(AppDatabase& d, const GlobalSettings& s);

ReportEntry paymentVoucherEntry();  // payment-voucher VOUCHER_NO [--head HEAD]: one payment's voucher
ReportEntry paymentVouchersEntry(); // payment-vouchers: the period's, two to an A4 sheet

} // namespace report
