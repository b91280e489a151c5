/*
 * Converts each record between a result row, a field list and a hash value. fromRow reads columns
 * by their names in the table; toMap gives the same values under the struct's field names, in the
 * same order. Columns that may be NULL are read through optText or optInteger, so that no value
 * and an empty text stay apart. The qHash functions take in every field that operator== compares,
 * so equal records hash alike.
 */
#include "database/records.h"

#include "database/column_value.h"
#include "database/sqlite_connection.h"

using sqlvalue::toVariant;

namespace {

// An empty optional hashes a fixed number under the seed, so two records that both lack the value
// still agree, and the field takes part like any other.
template <typename X>
size_t hashOpt(const std::optional<X>& v, size_t seed)
{
    return v ? qHash(*v, seed) : qHash(0x9e3779b9u, seed);
}

} // namespace

AccountHead AccountHead::fromRow(const Row& row)
{
    // The braces fill the struct by position: two neighbouring texts swapped here, or fields
    // reordered in the struct, would still compile and put values in the wrong fields.
    return {row.text("id"), row.text("head_name"), row.text("category"), row.integer("sequence"),
            row.text("parent_head"), row.text("head_type")};
}

FieldList AccountHead::toMap() const
{
    return {{"id", id}, {"headName", headName}, {"category", category},
            {"sequence", toVariant(sequence)}, {"parentHead", parentHead}, {"headType", headType}};
}

Region Region::fromRow(const Row& row)
{
    return {row.text("id"), row.text("region_name"), row.text("region_code")};
}

FieldList Region::toMap() const
{
    return {{"id", id}, {"regionName", regionName}, {"regionCode", regionCode}};
}

Relationship Relationship::fromRow(const Row& row)
{
    return {row.text("id"), row.text("relation_code"), row.text("relation")};
}

FieldList Relationship::toMap() const
{
    return {{"id", id}, {"relationCode", relationCode}, {"relation", relation}};
}

Donor Donor::fromRow(const Row& row)
{
    return {row.text("id"), row.integer("donor_code"), row.text("donor_name"),
            row.optText("donor_family_name"), row.optText("phone_number"), row.optText("email"),
            row.optText("address"), row.optText("region_code"), row.optText("family_photo_path")};
}

FieldList Donor::toMap() const
{
    return {{"id", id}, {"donorCode", toVariant(donorCode)}, {"donorName", donorName},
            {"donorFamilyName", toVariant(donorFamilyName)}, {"phoneNumber", toVariant(phoneNumber)},
            {"email", toVariant(email)}, {"address", toVariant(address)},
            {"regionCode", toVariant(regionCode)}, {"familyPhotoPath", toVariant(familyPhotoPath)}};
}

DonorFamily DonorFamily::fromRow(const Row& row)
{
    return {row.text("id"), row.text("donor_id"), row.integer("family_member_code"),
            row.text("family_member_name"), row.optText("date_of_birth"), row.optText("phone_number"),
            row.optText("relation_code")};
}

FieldList DonorFamily::toMap() const
{
    return {{"id", id}, {"donorId", donorId}, {"familyMemberCode", toVariant(familyMemberCode)},
            {"familyMemberName", familyMemberName}, {"dateOfBirth", toVariant(dateOfBirth)},
            {"phoneNumber", toVariant(phoneNumber)}, {"relationCode", toVariant(relationCode)}};
}

Transaction Transaction::fromRow(const Row& row)
{
    // A voucher without a pre_digitization_ref keeps an empty optional, not a 0 that could pass
    // for a reference.
    return {row.text("id"), row.text("head_id"), row.real("amount"), row.text("transaction_date"),
            row.text("voucher_no"), row.optText("member_id"), row.optText("description"),
            row.optText("remarks"), row.optInteger("pre_digitization_ref")};
}

FieldList Transaction::toMap() const
{
    return {{"id", id}, {"headId", headId}, {"amount", amount}, {"transactionDate", transactionDate},
            {"voucherNo", voucherNo}, {"memberId", toVariant(memberId)},
            {"description", toVariant(description)}, {"remarks", toVariant(remarks)},
            {"preDigitizationRef", toVariant(preDigitizationRef)}};
}

size_t qHash(const AccountHead& r, size_t seed)
{
    return qHashMulti(seed, r.id, r.headName, r.category, r.sequence, r.parentHead, r.headType);
}

size_t qHash(const Region& r, size_t seed) { return qHashMulti(seed, r.id, r.regionName, r.regionCode); }

size_t qHash(const Relationship& r, size_t seed) { return qHashMulti(seed, r.id, r.relationCode, r.relation); }

size_t qHash(const Donor& r, size_t seed)
{
    // Each result is the seed of the next hash, so position counts: the same text as phoneNumber
    // or as email normally leads to different hashes.
    size_t h = qHashMulti(seed, r.id, r.donorCode, r.donorName);
    for (const auto* f : {&r.donorFamilyName, &r.phoneNumber, &r.email, &r.address, &r.regionCode, &r.familyPhotoPath})
        h = hashOpt(*f, h);
    return h;
}

size_t qHash(const DonorFamily& r, size_t seed)
{
    size_t h = qHashMulti(seed, r.id, r.donorId, r.familyMemberCode, r.familyMemberName);
    for (const auto* f : {&r.dateOfBirth, &r.phoneNumber, &r.relationCode})
        h = hashOpt(*f, h);
    return h;
}

size_t qHash(const Transaction& r, size_t seed)
{
    // +0.0 so that 0.0 and -0.0, which compare equal, hash alike.
    size_t h = qHashMulti(seed, r.id, r.headId, r.amount + 0.0, r.transactionDate, r.voucherNo);
    for (const auto* f : {&r.memberId, &r.description, &r.remarks})
        h = hashOpt(*f, h);
    // The loop above goes over optional texts only, so this optional number has its own step, with
    // the same constant for no value as hashOpt.
    return r.preDigitizationRef ? qHash(*r.preDigitizationRef, h) : qHash(0x9e3779b9u, h);
}
