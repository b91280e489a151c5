#pragma once

#include "database/head_natures.h"
#include "database/records.h"
#include "pdf/report_document.h"
#include "reports/report_texts.h"
#include "settings/global_settings.h"

#include <optional>
#include <QHash>
#include <QList>
#include <QString>

// The one-voucher documents a treasurer hands over, A5 (two to an A4 sheet
// for a batch): the receipt for money received and the payment voucher for
// money paid. Both are built from the blocks here, so they look alike.

// What one receipt or payment voucher says, in print form.
struct VoucherSlip {
    QString voucherId;
    QString number;
    QString date;
    QString party;   // receipt: the donor, blank to fill by hand without one; payment voucher: paid to
    QString towards; // the account head
    QString amountFigures;
    QString amountWords;
    QString remarks;
    bool duplicate = false; // receipts only: an earlier copy has left the program
    bool operator==(const VoucherSlip&) const = default;
};

namespace report {

enum class SlipKind { Receipt, PaymentVoucher };

// What a voucher prints as: a receipt for money received (income of a
// positive amount on a head whose nature is no opening balance), a payment
// voucher for money paid (any voucher on a head that is not income), or
// nothing (an opening balance, an income of nothing, a voucher whose head is
// gone: an empty head id).
std::optional<SlipKind> slipKindOf(const AccountHead& head, HeadNature nature, double amount);
// The same as conditions on transactions, for queries.
QString receiptCondition();
QString paymentCondition();

// The dates and amounts of a batch of slips as they print, each distinct
// one formatted once (a year's receipts share a few hundred dates and many
// amounts, and spelling an amount out is the dearest part of a slip).
class SlipFormats {
public:
    explicit SlipFormats(const GlobalSettings& s) : m_s(s) {}
    const GlobalSettings& settings() const { return m_s; }
    QString date(const QString& stored);
    QString figures(double amount);
    QString words(double amount);

private:
    const GlobalSettings& m_s;
    QHash<QString, QString> m_dates;
    QHash<double, QString> m_figures, m_words;
};

// The slip of a voucher; the party as each kind names it.
VoucherSlip slipOf(SlipKind kind, const Transaction& t, const QHash<QString, Donor>& donors,
                   const QHash<QString, AccountHead>& heads, SlipFormats& formats);
VoucherSlip slipOf(SlipKind kind, const Transaction& t, const QHash<QString, Donor>& donors,
                   const QHash<QString, AccountHead>& heads, const GlobalSettings& s);

// Slips one to a page, A5; two A5 pages to an A4 landscape sheet when `twoPerSheet`.
ReportDocument slipDocument(SlipKind kind, QList<VoucherSlip> slips, const GlobalSettings& s, bool twoPerSheet,
                            const ReportTexts& texts = ReportTexts());

// The organisation's name with its address and registration lines, a rule and a title under them.
BlockList organisationHeader(const GlobalSettings& s, const QString& title, qreal nameSize);
// A line to sign on with its label under it, at the right.
BlockList signatureBlocks(const QString& label);

// "Receipt_1101_20260415": a file name part from a voucher number, with
// anything that cannot stand in a file name made a dash.
QString fileNamePart(const QString& voucherNo);

} // namespace report
