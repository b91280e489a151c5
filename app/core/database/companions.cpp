/*
 * Builds the insert/update records and flattens them into lists of column slots. Each insert()
 * takes the required columns as plain values and the others as ColumnValue, so a caller cannot
 * forget a required one, and what is left out stays absent. Each columnSlots() then pairs the SQL
 * column name with the field name and passes the slot through makeSlot(), which erases its type.
 * formatSlots() turns such a list into text for toString().
 */
#include "database/companions.h"

#include "database/record_fields.h"

#include <QStringList>

// With no slot set, a RegionsCompanion prints as "RegionsCompanion(id: absent, regionName: absent,
// regionCode: absent, rowid: absent)".
QString formatSlots(const QString& typeName, const ColumnSlots& slotList)
{
    QStringList parts;
    for (const ColumnSlot& s : slotList) {
        // A present null takes the formatValue() branch, so it does not read as absent.
        const QString value = s.present ? QStringLiteral("present(%1)").arg(formatValue(s.value))
                                        : QStringLiteral("absent");
        parts << QString::fromLatin1(s.field) + QStringLiteral(": ") + value;
    }
    return typeName + u'(' + parts.join(QStringLiteral(", ")) + u')';
}

// Assigning a plain QString goes through ColumnValue's implicit constructor, which sets the
// present flag. The last three parameters are ColumnValues already and bring their own flag along:
// insert(id, name, category) leaves sequence, parentHead and headType absent, while a sequence of
// 5 arrives as present(5).
AccountHeadsCompanion AccountHeadsCompanion::insert(QString id, QString headName, QString category,
                                                    ColumnValue<qint64> sequence, ColumnValue<QString> parentHead,
                                                    ColumnValue<QString> headType)
{
    AccountHeadsCompanion c;
    c.id = std::move(id);
    c.headName = std::move(headName);
    c.category = std::move(category);
    c.sequence = sequence;
    c.parentHead = std::move(parentHead);
    c.headType = std::move(headType);
    return c;
}

// A new column needs its entry here as well as its field: without it the field would compare in
// operator== but appear neither in the slots nor in toString().
ColumnSlots AccountHeadsCompanion::columnSlots() const
{
    // ColumnSlot keeps the bare pointers, so both names must be string literals or otherwise
    // outlive the list.
    return {makeSlot("id", "id", id), makeSlot("head_name", "headName", headName),
            makeSlot("category", "category", category), makeSlot("sequence", "sequence", sequence),
            makeSlot("parent_head", "parentHead", parentHead), makeSlot("head_type", "headType", headType),
            makeSlot("rowid", "rowid", rowid)};
}

// All three columns are required here, so only rowid is left absent.
RegionsCompanion RegionsCompanion::insert(QString id, QString regionName, QString regionCode)
{
    RegionsCompanion c;
    c.id = std::move(id);
    c.regionName = std::move(regionName);
    c.regionCode = std::move(regionCode);
    return c;
}

ColumnSlots RegionsCompanion::columnSlots() const
{
    return {makeSlot("id", "id", id), makeSlot("region_name", "regionName", regionName),
            makeSlot("region_code", "regionCode", regionCode), makeSlot("rowid", "rowid", rowid)};
}

// The three parameters are all QString, so the compiler does not notice a swapped relationCode and
// relation.
RelationshipsCompanion RelationshipsCompanion::insert(QString id, QString relationCode, QString relation)
{
    RelationshipsCompanion c;
    c.id = std::move(id);
    c.relationCode = std::move(relationCode);
    c.relation = std::move(relation);
    return c;
}

ColumnSlots RelationshipsCompanion::columnSlots() const
{
    return {makeSlot("id", "id", id), makeSlot("relation_code", "relationCode", relationCode),
            makeSlot("relation", "relation", relation), makeSlot("rowid", "rowid", rowid)};
}

// The optional columns are nullable and have three states: leaving the argument out keeps the slot
// absent, an empty OptText makes it present with null, and a filled OptText makes it present with
// text. A bare QString does not convert, as that would take two implicit conversions, so callers
// wrap it in OptText first.
DonorsCompanion DonorsCompanion::insert(QString id, qint64 donorCode, QString donorName,
                                        ColumnValue<OptText> donorFamilyName, ColumnValue<OptText> phoneNumber,
                                        ColumnValue<OptText> email, ColumnValue<OptText> address,
                                        ColumnValue<OptText> regionCode, ColumnValue<OptText> familyPhotoPath)
{
    DonorsCompanion c;
    c.id = std::move(id);
    // Presence lies in the flag and not in the value, so a code of 0 is present too.
    c.donorCode = donorCode;
    c.donorName = std::move(donorName);
    c.donorFamilyName = std::move(donorFamilyName);
    c.phoneNumber = std::move(phoneNumber);
    c.email = std::move(email);
    c.address = std::move(address);
    c.regionCode = std::move(regionCode);
    c.familyPhotoPath = std::move(familyPhotoPath);
    return c;
}

ColumnSlots DonorsCompanion::columnSlots() const
{
    return {makeSlot("id", "id", id), makeSlot("donor_code", "donorCode", donorCode),
            makeSlot("donor_name", "donorName", donorName),
            makeSlot("donor_family_name", "donorFamilyName", donorFamilyName),
            makeSlot("phone_number", "phoneNumber", phoneNumber), makeSlot("email", "email", email),
            makeSlot("address", "address", address), makeSlot("region_code", "regionCode", regionCode),
            makeSlot("family_photo_path", "familyPhotoPath", familyPhotoPath), makeSlot("rowid", "rowid", rowid)};
}

// The ids and the member's code and name are required; dateOfBirth is passed on as text without
// any check of its format.
DonorFamiliesCompanion DonorFamiliesCompanion::insert(QString id, QString donorId, qint64 familyMemberCode,
                                                      QString familyMemberName, ColumnValue<OptText> dateOfBirth,
                                                      ColumnValue<OptText> phoneNumber, ColumnValue<OptText> relationCode)
{
    DonorFamiliesCompanion c;
    c.id = std::move(id);
    c.donorId = std::move(donorId);
    c.familyMemberCode = familyMemberCode;
    c.familyMemberName = std::move(familyMemberName);
    c.dateOfBirth = std::move(dateOfBirth);
    c.phoneNumber = std::move(phoneNumber);
    c.relationCode = std::move(relationCode);
    return c;
}

ColumnSlots DonorFamiliesCompanion::columnSlots() const
{
    return {makeSlot("id", "id", id), makeSlot("donor_id", "donorId", donorId),
            makeSlot("family_member_code", "familyMemberCode", familyMemberCode),
            makeSlot("family_member_name", "familyMemberName", familyMemberName),
            makeSlot("date_of_birth", "dateOfBirth", dateOfBirth), makeSlot("phone_number", "phoneNumber", phoneNumber),
            makeSlot("relation_code", "relationCode", relationCode), makeSlot("rowid", "rowid", rowid)};
}

// Neither the amount nor the date text is checked here; whatever the caller passes becomes a
// present slot.
TransactionsCompanion TransactionsCompanion::insert(QString id, QString headId, double amount, QString transactionDate,
                                                    QString voucherNo, ColumnValue<OptText> memberId,
                                                    ColumnValue<OptText> description, ColumnValue<OptText> remarks,
                                                    ColumnValue<OptInt> preDigitizationRef)
{
    TransactionsCompanion c;
    c.id = std::move(id);
    c.headId = std::move(headId);
    c.amount = amount;
    c.transactionDate = std::move(transactionDate);
    c.voucherNo = std::move(voucherNo);
    c.memberId = std::move(memberId);
    c.description = std::move(description);
    c.remarks = std::move(remarks);
    // Copied with its flag, so an absent reference and a present null stay distinct.
    c.preDigitizationRef = preDigitizationRef;
    return c;
}

// The last column before rowid is the one nullable integer: its slot is marked nullable even when
// it is absent or holds a number.
ColumnSlots TransactionsCompanion::columnSlots() const
{
    return {makeSlot("id", "id", id), makeSlot("head_id", "headId", headId), makeSlot("amount", "amount", amount),
            makeSlot("transaction_date", "transactionDate", transactionDate),
            makeSlot("voucher_no", "voucherNo", voucherNo), makeSlot("member_id", "memberId", memberId),
            makeSlot("description", "description", description), makeSlot("remarks", "remarks", remarks),
            makeSlot("pre_digitization_ref", "preDigitizationRef", preDigitizationRef),
            makeSlot("rowid", "rowid", rowid)};
}
