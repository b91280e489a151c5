#pragma once

#include <optional>
#include <QHash>
#include <QString>

class HomeRows;

// The next free voucher number of each head in the period: the highest
// saved number plus one, offered only while every number of that head is a
// whole number. Built in one pass over the loaded rows and kept current by
// each voucher the form saves, so a save costs no scan.
class VoucherNumbers {
public:
    void rebuild(const HomeRows& rows);
    void clear() { m_heads.clear(); }
    void add(const QString& headId, const QString& voucherNo);
    // Empty when the head has no voucher yet or one whose number is not whole.
    QString nextFor(const QString& headId) const;

private:
    struct Head {
        qint64 highest = 0;
        bool wholeOnly = true;
    };
    static void add(Head& head, std::optional<qint64> number);

    QHash<QString, Head> m_heads;
};
