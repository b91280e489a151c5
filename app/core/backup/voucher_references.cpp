#include "backup/voucher_references.h"

#include "database/app_database.h"
#include "database/value_rows.h"

namespace {

constexpr int headColumn = 1, donorColumn = 5;

QString missing(const char* what, QByteArrayView id, const char* sheet, const QHash<QByteArray, int>& refused)
{
    QString message = QStringLiteral("the %1 \"%2\" is not in the books").arg(QLatin1String(what), QString::fromUtf8(id));
    if (const auto row = refused.constFind(id.toByteArray()); row != refused.cend())
        message += QStringLiteral(": %1 row %2 was refused").arg(QLatin1String(sheet)).arg(*row);
    return message;
}

} // namespace

void VoucherReferences::load(AppDatabase& db)
{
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
        return missing("account head", head, "AccountHeads", m_refusedHeads);
    if (!values.isNullAt(row, donorColumn)) {
        const QByteArrayView donor = values.textAt(row, donorColumn);
        if (!m_donors.contains(donor.toByteArray()))
            return missing("donor", donor, "Donors", m_refusedDonors);
    }
    return std::nullopt;
}
