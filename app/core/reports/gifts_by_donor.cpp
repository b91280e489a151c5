/*
 * Reads the period's receipts in one pass, sorts them in memory and returns them as gifts that
 * refer to donors and heads by position. Each id in a row is looked up in an index built from the
 * caller's lists, so the result is only meaningful together with those same lists, unchanged. The
 * sort key lives in a wrapper that is dropped at the end.
 */
#include "reports/gifts_by_donor.h"

#include "base/text_key_index.h"
#include "database/app_database.h"
#include "reports/voucher_slips.h"
#include "settings/global_settings.h"

#include <algorithm>
#include <tuple>

namespace report {

namespace {

// A gift with its place in the statements.
struct KeyedGift {
    qint64 donorCode = 0;
    qint64 number = 0; // CAST(voucher_no AS INTEGER)
    qint64 rowid = 0;
    Gift gift;

    // Texts as UTF-8 bytes: their order is SQLite's binary collation.
    auto key() const { return std::tie(donorCode, gift.date, number, gift.voucherNo, rowid); }
};

// Maps each id to its position in the list; these positions are what Gift stores as donor and
// head.
TextKeyIndex idIndex(const auto& records)
{
    TextKeyIndex index;
    for (qsizetype i = 0; i < records.size(); ++i)
        index.add(records[i].id.toStdString(), int(i));
    return index;
}

} // namespace

std::vector<Gift> giftsByDonor(AppDatabase& d, const GlobalSettings& s, qint64 donorCode, const QList<Donor>& donors,
                               const QList<AccountHead>& heads)
{
    const TextKeyIndex donorIds = idIndex(donors), headIds = idIndex(heads);
    QString donorsWhere;
    QVariantList args{s.periodStartText(), s.periodEndText()};
    // The donor code's placeholder comes last in the statement, after the two dates, so its value
    // is appended last.
    if (donorCode != 0) {
        donorsWhere = QStringLiteral(" WHERE donor_code = ?");
        args << donorCode;
    }
    std::vector<KeyedGift> rows;
    d.rawSelect(QStringLiteral("SELECT rowid, CAST(voucher_no AS INTEGER), member_id, head_id, amount, "
                               "transaction_date, voucher_no FROM transactions WHERE transaction_date >= ? AND "
                               "transaction_date <= ? AND %1 AND member_id IN (SELECT id FROM donors%2)")
                    .arg(receiptCondition(), donorsWhere),
                args, [&](const SqliteStatement& st) {
                    const int donor = donorIds.find(st.utf8(2));
                    if (donor < 0) // read in the same transaction as the donors: never
                        return;
                    rows.push_back({donors[donor].donorCode, st.integer(1), st.integer(0),
                                    Gift{donor, headIds.find(st.utf8(3)), st.real(4), std::string(st.utf8(5)),
                                         std::string(st.utf8(6))}});
                });
    // The rowid closes the key and differs for each row, so no two keys are equal and a plain sort
    // gives one fixed order.
    std::sort(rows.begin(), rows.end(), [](const KeyedGift& a, const KeyedGift& b) { return a.key() < b.key(); });
    std::vector<Gift> gifts;
    gifts.reserve(rows.size());
    for (KeyedGift& g : rows)
        gifts.push_back(std::move(g.gift));
    return gifts;
}

} // namespace report
