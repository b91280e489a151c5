#pragma once

#include <QStringList>

// The backup workbook: five sheets in this order, columns by position.
namespace BackupLayout {

inline const QString accountHeads = QStringLiteral("AccountHeads");
inline const QString regions = QStringLiteral("Regions");
inline const QString relationships = QStringLiteral("Relationships");
inline const QString donors = QStringLiteral("Donors");
inline const QString transactions = QStringLiteral("Transactions");

inline QStringList sheetOrder() { return {accountHeads, regions, relationships, donors, transactions}; }

inline QStringList accountHeadsHeader()
{
    return {QStringLiteral("id"), QStringLiteral("head_name"), QStringLiteral("category"), QStringLiteral("sequence"),
            QStringLiteral("parent_head"), QStringLiteral("head_type")};
}
inline QStringList regionsHeader() { return {QStringLiteral("id"), QStringLiteral("region_name"), QStringLiteral("region_code")}; }
inline QStringList relationshipsHeader()
{
    return {QStringLiteral("id"), QStringLiteral("relation_code"), QStringLiteral("relation")};
}
inline QStringList donorsHeader()
{
    return {QStringLiteral("id"),      QStringLiteral("donor_code"),  QStringLiteral("donor_name"),
            QStringLiteral("donor_family_name"), QStringLiteral("phone_number"), QStringLiteral("email"),
            QStringLiteral("address"), QStringLiteral("region_code"), QStringLiteral("family_photo_path")};
}
inline QStringList transactionsHeader()
{
    return {QStringLiteral("id"),          QStringLiteral("head_id"),   QStringLiteral("amount"),
            QStringLiteral("transaction_date"), QStringLiteral("voucher_no"), QStringLiteral("member_id"),
            QStringLiteral("description"), QStringLiteral("remarks"),   QStringLiteral("pre_digitization_ref")};
}

} // namespace BackupLayout
