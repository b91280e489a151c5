/*
 * Resolves the names and codes used in the sample rows to the ids given when the heads and donors
 * were written. It answers only for what has been added so far, so both have to be added before
 * rows that refer to them.
 */
#include "sample_data/sample_lookup.h"

#include "database/database_error.h"
#include "sample_data/sample_rows.h"

// Adding a code again replaces its earlier entry.
void SampleLookup::addDonor(qint64 code, const QString& id, const QString& fullName)
{
    m_donors.insert(code, {id, fullName});
}

QString SampleLookup::headId(const QString& name) const
{
    const auto it = m_headIds.constFind(name);
    if (it == m_headIds.constEnd())
        throw DatabaseError(QStringLiteral("Sample data: no account head is named \"%1\".").arg(name));
    return *it;
}

std::optional<QString> SampleLookup::donorId(qint64 code) const
{
    const auto it = m_donors.constFind(code);
    if (it == m_donors.constEnd())
        return std::nullopt;
    return it->id;
}

QString SampleLookup::requireDonorId(qint64 code) const { return donor(code).id; }

const SampleLookup::DonorEntry& SampleLookup::donor(qint64 code) const
{
    const auto it = m_donors.constFind(code);
    if (it == m_donors.constEnd())
        throw DatabaseError(QStringLiteral("Sample data: no donor has the code %1.").arg(code));
    return *it;
}

QString SampleLookup::describe(const QString& text, qint64 donorCode) const
{
    // Returning here first lets vouchers without a donor pass code 0: "100 Kg Rice" comes back
    // unchanged. With a placeholder in the text, an unknown code throws.
    if (!text.contains(SampleRows::donorPlaceholder))
        return text;
    return QString(text).replace(SampleRows::donorPlaceholder, donor(donorCode).fullName);
}
