/*
 * Defines the insert/update record of each table and the untyped slot form in which the SQL layer
 * reads them. A record's fields are ColumnValues that know whether they were set; columnSlots()
 * runs each through makeSlot(), which turns the typed value into a QVariant and notes from the
 * type whether the column may be null. A record can be filled by insert(), which demands the
 * required columns, or field by field from an empty one, for instance to set a few columns only.
 */
#pragma once

#include "database/column_value.h"

#include <QList>
#include <optional>

// One slot of a companion as the SQL layer sees it.
struct ColumnSlot {
    // Name in the SQL schema, such as "head_name"; `field` is the C++ spelling, such as
    // "headName", which formatSlots() prints.
    const char* column;
    const char* field;
    // To be read before `value`: an absent slot and a present null both carry an invalid QVariant.
    bool present;
    QVariant value;
    // Follows from the field's type and not from the current value.
    bool nullable;
};
using ColumnSlots = QList<ColumnSlot>;

// For a ColumnValue<OptInt>, a present 7 gives (present, 7, nullable), a present nullopt gives
// (present, invalid QVariant, nullable) and an absent one gives (not present, invalid QVariant,
// nullable). A ColumnValue<qint64> gives nullable = false in each case.
template <typename T>
ColumnSlot makeSlot(const char* column, const char* field, const ColumnValue<T>& v)
{
    return {column, field, v.present, v.present ? sqlvalue::toVariant(v.value) : QVariant(), sqlvalue::isNullable<T>};
}

// "Type(field: present value, …)"; each slot prints its flag and value.
QString formatSlots(const QString& typeName, const ColumnSlots& slotList);

using OptText = std::optional<QString>;
using OptInt = std::optional<qint64>;

// Insert/update records: one slot per column plus `rowid`, all absent by default.

struct AccountHeadsCompanion {
    static constexpr const char* typeName = "AccountHeadsCompanion";
    ColumnValue<QString> id, headName, category;
    ColumnValue<qint64> sequence;
    ColumnValue<QString> parentHead, headType;
    // insert() has no parameter for it; a caller that wants a certain rowid assigns it afterwards.
    ColumnValue<qint64> rowid;

    // The `= {}` defaults build an absent ColumnValue, not one holding zero or empty text.
    static AccountHeadsCompanion insert(QString id, QString headName, QString category,
                                        ColumnValue<qint64> sequence = {}, ColumnValue<QString> parentHead = {},
                                        ColumnValue<QString> headType = {});
    ColumnSlots columnSlots() const;
    QString toString() const { return formatSlots(typeName, columnSlots()); }
    // Compares flags as well as values, so an absent sequence differs from a present 0.
    bool operator==(const AccountHeadsCompanion&) const = default;
};

struct RegionsCompanion {
    static constexpr const char* typeName = "RegionsCompanion";
    ColumnValue<QString> id, regionName, regionCode;
    ColumnValue<qint64> rowid;

    static RegionsCompanion insert(QString id, QString regionName, QString regionCode);
    ColumnSlots columnSlots() const;
    QString toString() const { return formatSlots(typeName, columnSlots()); }
    bool operator==(const RegionsCompanion&) const = default;
};

struct RelationshipsCompanion {
    static constexpr const char* typeName = "RelationshipsCompanion";
    ColumnValue<QString> id, relationCode, relation;
    ColumnValue<qint64> rowid;

    static RelationshipsCompanion insert(QString id, QString relationCode, QString relation);
    ColumnSlots columnSlots() const;
    QString toString() const { return formatSlots(typeName, columnSlots()); }
    bool operator==(const RelationshipsCompanion&) const = default;
};

struct DonorsCompanion {
    static constexpr const char* typeName = "DonorsCompanion";
    ColumnValue<QString> id;
    ColumnValue<qint64> donorCode;
    ColumnValue<QString> donorName;
    // These can be set to null, unlike the fields of the three records above, whose types hold no
    // null.
    ColumnValue<OptText> donorFamilyName, phoneNumber, email, address, regionCode, familyPhotoPath;
    ColumnValue<qint64> rowid;

    static DonorsCompanion insert(QString id, qint64 donorCode, QString donorName,
                                  ColumnValue<OptText> donorFamilyName = {}, ColumnValue<OptText> phoneNumber = {},
                                  ColumnValue<OptText> email = {}, ColumnValue<OptText> address = {},
                                  ColumnValue<OptText> regionCode = {}, ColumnValue<OptText> familyPhotoPath = {});
    ColumnSlots columnSlots() const;
    QString toString() const { return formatSlots(typeName, columnSlots()); }
    bool operator==(const DonorsCompanion&) const = default;
};

struct DonorFamiliesCompanion {
    static constexpr const char* typeName = "DonorFamiliesCompanion";
    ColumnValue<QString> id, donorId;
    ColumnValue<qint64> familyMemberCode;
    ColumnValue<QString> familyMemberName;
    // To clear one of these, assign an empty OptText; resetting the slot to absent says only that
    // no value is given.
    ColumnValue<OptText> dateOfBirth, phoneNumber, relationCode;
    ColumnValue<qint64> rowid;

    static DonorFamiliesCompanion insert(QString id, QString donorId, qint64 familyMemberCode,
                                         QString familyMemberName, ColumnValue<OptText> dateOfBirth = {},
                                         ColumnValue<OptText> phoneNumber = {}, ColumnValue<OptText> relationCode = {});
    ColumnSlots columnSlots() const;
    QString toString() const { return formatSlots(typeName, columnSlots()); }
    bool operator==(const DonorFamiliesCompanion&) const = default;
};

struct TransactionsCompanion {
    static constexpr const char* typeName = "TransactionsCompanion";
    ColumnValue<QString> id, headId;
    // A floating-point number, unlike the whole paise in YearClose::Share.
    ColumnValue<double> amount;
    ColumnValue<QString> transactionDate, voucherNo;
    ColumnValue<OptText> memberId, description, remarks;
    ColumnValue<OptInt> preDigitizationRef;
    ColumnValue<qint64> rowid;

    static TransactionsCompanion insert(QString id, QString headId, double amount, QString transactionDate,
                                        QString voucherNo, ColumnValue<OptText> memberId = {},
                                        ColumnValue<OptText> description = {}, ColumnValue<OptText> remarks = {},
                                        ColumnValue<OptInt> preDigitizationRef = {});
    ColumnSlots columnSlots() const;
    QString toString() const { return formatSlots(typeName, columnSlots()); }
    // The amount is compared exactly, so 0.1 + 0.2 does not equal 0.3 here.
    bool operator==(const TransactionsCompanion&) const = default;
};
