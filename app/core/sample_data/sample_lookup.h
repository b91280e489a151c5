#pragma once

#include <optional>
#include <QHash>
#include <QString>

// The ids the seed has written so far, found by the names and codes the
// rows of the data set refer to.
class SampleLookup {
public:
    void addHead(const QString& name, const QString& id) { m_headIds.insert(name, id); }
    void addDonor(qint64 code, const QString& id, const QString& fullName);

    QString headId(const QString& name) const;         // throws when no head has that name
    std::optional<QString> donorId(qint64 code) const; // none when no donor has that code
    QString requireDonorId(qint64 code) const;         // throws when no donor has that code

    // Replaces the donor placeholder with the donor's full name.
    QString describe(const QString& text, qint64 donorCode) const;

private:
    struct DonorEntry {
        QString id;
        QString fullName;
    };
    const DonorEntry& donor(qint64 code) const;

    QHash<QString, QString> m_headIds;
    QHash<qint64, DonorEntry> m_donors;
};
