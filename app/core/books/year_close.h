#pragma once

#include "database/records.h"
#include "settings/global_settings.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

class AppDatabase;

// Closing the year: the period's closing balance (opening + receipts −
// payments) is brought forward as one voucher per opening balance head,
// dated the first day of the next period, and the year is recorded as
// closed, in one transaction. Amounts are whole paise, so that the split
// adds up exactly.
namespace YearClose {

// Why a year cannot be closed, in the words shown to the user.
struct Refused : std::runtime_error {
    explicit Refused(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct Share {
    AccountHead head; // an opening balance head
    qint64 paise = 0;
};

struct Plan {
    QDate periodStart;
    QDate periodEnd;
    QString periodName;   // "2026–27"
    qint64 closingPaise = 0;
    // Every opening balance head in sequence, pre-filled in the proportions
    // of the period's openings; the rounding remainder (or all, without
    // openings) in the remainder head.
    QList<Share> shares;
    QString remainderHeadId;
};

// "2026–27" for a period over two calendar years, "2026" within one.
QString periodName(QDate start, QDate end);

// The plan for the settings' period. Throws Refused when the period has not
// ended by `today`, is closed already, or no head holds opening balances.
// `preferredRemainderHeadId` (remembered from the last close) is used when
// it is still an opening balance head, else the first one.
Plan plan(AppDatabase& d, const GlobalSettings& s, QDate today, const QString& preferredRemainderHeadId = {});

// "The amounts add up to ₹X; the closing balance is ₹Y." or nothing when they match.
std::optional<QString> mismatch(const Plan& plan, const QList<Share>& shares, const GlobalSettings& s);

// Writes the vouchers ("OB-{yyyy}", "Balance brought forward from {period}")
// for the shares that are not zero and records the year, all or nothing;
// every refusal of plan() and a mismatch are checked again inside the write.
// Returns the vouchers written.
QList<Transaction> close(AppDatabase& d, const GlobalSettings& s, QDate today, const QList<Share>& shares,
                         const QDateTime& now);

} // namespace YearClose
