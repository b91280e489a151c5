/*
 * Tells why a voucher row cannot be written when its head or donor is unknown. The refused rows
 * are noted as the earlier sheets are read, load() takes the ids in the books after those sheets
 * are written, and problem() is then asked about a voucher. Ids are compared as UTF-8 bytes.
 */
#include "backup/voucher_references.h"

#include "database/app_database.h"
#include "database/value_rows.h"

#include <QCoreApplication>

namespace {

constexpr int headColumn = 1, donorColumn = 5;

enum class Missing { Head, Donor };

QString missing(Missing what, QByteArrayView id, const QHash<QByteArray, int>& refused)
{
    const bool head = what == Missing::Head;
    QString message
        = (head ? QCoreApplication::translate("VoucherReferences", "the account head \"%1\" is not in the books")
                : QCoreApplication::translate("VoucherReferences", "the donor \"%1\" is not in the books"))
              .arg(QString::fromUtf8(id));
    // An id this run did not refuse gets the message without a row number.
    if (const auto row = refused.constFind(id.toByteArray()); row != refused.cend())
        message += (head ? QCoreApplication::translate("VoucherReferences", ": AccountHeads row %1 was refused")
                         : QCoreApplication::translate("VoucherReferences", ": Donors row %1 was refused"))
                       .arg(*row);
    return message;
}

} // namespace

void VoucherReferences::load(AppDatabase& db)
{
    // Emptied first, so a second load keeps no ids that are gone; the refused rows stay.
    m_heads.clear();
    m_donors.clear();
    db.rawSelect(QStringLiteral("SELECT id FROM account_heads"), {},
                 [&](const SqliteStatement& s) { m_heads.insert(s.text(0).toUtf8()); });
    db.rawSelect(QStringLiteral("SELECT id FROM donors"), {}, [&](const SqliteStatement& s) { m_donors.insert(s.text(0).toUtf8()); });
}

std::optional<QString> VoucherReferences::problem(const ValueRows& values, qsizetype row) const
{
    const QByteArrayView head = values.textAt(row, headColumn);
    if (!m_heads.contains(head.toByteArray()))
        return missing(Missing::Head, head, m_refusedHeads);
    // A voucher may have no donor; the head is looked up in every case.
    if (!values.isNullAt(row, donorColumn)) {
        const QByteArrayView donor = values.textAt(row, donorColumn);
        if (!m_donors.contains(donor.toByteArray()))
            return missing(Missing::Donor, donor, m_refusedDonors);
    }
    return std::nullopt;
}
