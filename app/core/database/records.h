/*
 * Holds one row of a table as a plain struct that can be compared, hashed and printed. A record
 * comes from a result row through fromRow; toMap lists its values by field name, and toString
 * formats that list. Fields that are std::optional stand for columns that may be NULL.
 */
#pragma once

#include "database/record_fields.h"

#include <optional>
#include <QHashFunctions>
#include <QString>

class Row;

// Immutable values of the six tables, fields in column order.

struct AccountHead {
    QString id;
    QString headName;
    QString category;
    qint64 sequence = 0;
    // Holds a head's name, not an id: the upgrade to version 3 fills it with the head's own
    // headName.
    QString parentHead;
    QString headType;

    static AccountHead fromRow(const Row& row);
    FieldList toMap() const;
    QString toString() const { return formatFields(QStringLiteral("AccountHead"), toMap()); }
    bool operator==(const AccountHead&) const = default;
};

struct Region {
    QString id;
    QString regionName;
    QString regionCode;

    static Region fromRow(const Row& row);
    FieldList toMap() const;
    QString toString() const { return formatFields(QStringLiteral("Region"), toMap()); }
    bool operator==(const Region&) const = default;
};

struct Relationship {
    QString id;
    QString relationCode;
    QString relation;

    static Relationship fromRow(const Row& row);
    FieldList toMap() const;
    QString toString() const { return formatFields(QStringLiteral("Relationship"), toMap()); }
    bool operator==(const Relationship&) const = default;
};

struct Donor {
    QString id;
    qint64 donorCode = 0;
    QString donorName;
    // Empty when the column is NULL, which operator== and the hash keep apart from an empty text.
    std::optional<QString> donorFamilyName;
    std::optional<QString> phoneNumber;
    std::optional<QString> email;
    std::optional<QString> address;
    // Refers to a region by its regionCode, not by its id.
    std::optional<QString> regionCode;
    std::optional<QString> familyPhotoPath;

    static Donor fromRow(const Row& row);
    FieldList toMap() const;
    QString toString() const { return formatFields(QStringLiteral("Donor"), toMap()); }
    bool operator==(const Donor&) const = default;
};

struct DonorFamily {
    QString id;
    QString donorId;
    qint64 familyMemberCode = 0;
    QString familyMemberName;
    std::optional<QString> dateOfBirth;
    std::optional<QString> phoneNumber;
    std::optional<QString> relationCode;

    static DonorFamily fromRow(const Row& row);
    FieldList toMap() const;
    QString toString() const { return formatFields(QStringLiteral("DonorFamily"), toMap()); }
    bool operator==(const DonorFamily&) const = default;
};

struct Transaction {
    QString id;
    QString headId;
    double amount = 0;
    QString transactionDate;
    QString voucherNo;
    // Refers to a donor's id. The upgrade to version 3 marks a head as Personal when any of its
    // vouchers has a value here.
    std::optional<QString> memberId;
    std::optional<QString> description;
    std::optional<QString> remarks;
    // Empty for vouchers from a version 1 file, as the upgrade adds the column without a default.
    std::optional<qint64> preDigitizationRef;

    static Transaction fromRow(const Row& row);
    FieldList toMap() const;
    QString toString() const { return formatFields(QStringLiteral("Transaction"), toMap()); }
    bool operator==(const Transaction&) const = default;
};

// A field added to a struct joins operator== by itself but has to be added to its qHash by hand;
// until then, records that differ only there collide.
size_t qHash(const AccountHead& r, size_t seed = 0);
size_t qHash(const Region& r, size_t seed = 0);
size_t qHash(const Relationship& r, size_t seed = 0);
size_t qHash(const Donor& r, size_t seed = 0);
size_t qHash(const DonorFamily& r, size_t seed = 0);
size_t qHash(const Transaction& r, size_t seed = 0);
