#pragma once

#include <QList>
#include <QString>

// The demonstration data set as plain rows, before any id is assigned.
namespace SampleRows {

struct RelationshipRow {
    QString code;
    QString relation;
};

struct RegionRow {
    QString code;
    QString name;
};

struct HeadRow {
    qint64 sequence;
    QString name;
    QString category;
};

struct DonorRow {
    qint64 code;
    QString name;
    QString familyName;
};

struct FamilyRow {
    qint64 donorCode;
    qint64 memberCode;
    QString name;
    QString dateOfBirth;
    QString phone; // empty: none
    QString relationCode;
};

struct VoucherRow {
    qint64 number;
    QString date;
    QString head;
    double amount;
    qint64 donorCode; // 0: no donor
    QString description; // "{donor}" stands for the donor's full name
};

inline const QString donorPlaceholder = QStringLiteral("{donor}");

const QList<RelationshipRow>& relationships();
const QList<RegionRow>& regions();
const QList<HeadRow>& heads();
const QList<DonorRow>& donors();
const QList<FamilyRow>& familyMembers();
const QList<VoucherRow>& vouchers(); // in write order

QString parentHeadOf(const QString& headName);
QString donorPhone(qint64 code);
QString donorRegion(qint64 code);

} // namespace SampleRows
