/*
 * Fills an empty database with the demonstration rows, one table after another. Heads and donors
 * are written before family members and vouchers because each gets a new id, which a SampleLookup
 * remembers and the later rows need in place of names and codes. A name or code that a voucher
 * cannot resolve throws and ends the seeding midway, which is why the caller's transaction
 * matters.
 */
#include "sample_data/sample_data.h"

#include "database/app_database.h"
#include "database/new_id.h"
#include "database/schema.h"
#include "sample_data/sample_lookup.h"
#include "sample_data/sample_rows.h"

namespace SampleData {

namespace {

const QString generalHeadType = QStringLiteral("General");

// Stores an empty text as null, so a family member without a phone has no value rather than an
// empty one.
OptText textOrNull(const QString& text)
{
    return text.isEmpty() ? OptText{} : OptText{text};
}

// These ids are not kept in the lookup, since donors and family members refer to regions and
// relationships by code.
void writeCodeTables(AppDatabase& db)
{
    for (const SampleRows::RelationshipRow& r : SampleRows::relationships())
        db.relationships().insertOrReplace(RelationshipsCompanion::insert(newId(), r.code, r.relation));
    for (const SampleRows::RegionRow& r : SampleRows::regions())
        db.regions().insertOrReplace(RegionsCompanion::insert(newId(), r.name, r.code));
}

void writeHeads(AppDatabase& db, SampleLookup& lookup)
{
    for (const SampleRows::HeadRow& h : SampleRows::heads()) {
        const QString id = newId();
        // Vouchers name their head by this text, so it has to match theirs letter for letter.
        lookup.addHead(h.name, id);
        db.accountHeads().insertOrReplace(AccountHeadsCompanion::insert(
            id, h.name, h.category, h.sequence, SampleRows::parentHeadOf(h.name), generalHeadType));
    }
}

void writeDonors(AppDatabase& db, SampleLookup& lookup)
{
    for (const SampleRows::DonorRow& d : SampleRows::donors()) {
        const QString id = newId();
        // Remembers the name in full, with the family name, because voucher descriptions print it
        // that way.
        lookup.addDonor(d.code, id, d.name + u' ' + d.familyName);
        db.donors().insertOrReplace(DonorsCompanion::insert(id, d.code, d.name, OptText{d.familyName},
                                                            OptText{SampleRows::donorPhone(d.code)}, {}, {},
                                                            OptText{SampleRows::donorRegion(d.code)}));
    }
}

void writeFamilyMembers(AppDatabase& db, const SampleLookup& lookup)
{
    for (const SampleRows::FamilyRow& f : SampleRows::familyMembers()) {
        const std::optional<QString> donorId = lookup.donorId(f.donorCode);
        // A family row of an unknown donor is passed over silently, whereas a voucher with an
        // unknown donor code throws.
        if (!donorId)
            continue;
        db.donorFamilies().insertOrReplace(DonorFamiliesCompanion::insert(
            newId(), *donorId, f.memberCode, f.name, OptText{f.dateOfBirth}, textOrNull(f.phone),
            OptText{f.relationCode}));
    }
}

void writeVouchers(AppDatabase& db, const SampleLookup& lookup)
{
    for (const SampleRows::VoucherRow& v : SampleRows::vouchers()) {
        // Code 0 means that no donor is involved and leaves the member id null; any other code
        // must belong to a donor already written.
        const OptText memberId = v.donorCode ? OptText{lookup.requireDonorId(v.donorCode)} : OptText{};
        // The voucher number is stored twice, as text and as an integer.
        db.transactions().insertOrReplace(TransactionsCompanion::insert(
            newId(), lookup.headId(v.head), v.amount, v.date, QString::number(v.number), memberId,
            OptText{lookup.describe(v.description, v.donorCode)}, OptText{}, OptInt{v.number}));
    }
}

} // namespace

void seed(AppDatabase& db)
{
    SampleLookup lookup;
    writeCodeTables(db);
    writeHeads(db, lookup);
    writeDonors(db, lookup);
    writeFamilyMembers(db, lookup);
    writeVouchers(db, lookup);
    db.rawStatement(QString::fromLatin1(schema::markPersonalHeadsSql));
}

} // namespace SampleData
