#pragma once

#include "base/text_arena.h"
#include "books/month_totals.h"
#include "database/companions.h"
#include "database/head_natures.h"
#include "database/records.h"

#include <optional>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

class AppDatabase;
struct GlobalSettings;

// What the voucher lists show of a donor.
struct DonorLabel {
    QString id;
    QString name;
    OptText familyName;
    qint64 code = 0;
};

// The period's vouchers in display order (newest first, of one date the one
// entered last first), kept as columns: the head, donor and date of a row
// are indexes into short tables and its texts lie in one arena, so a million
// vouchers take tens of megabytes, not a gigabyte. Rows are made into
// strings only when they are shown.
class HomeRows {
public:
    size_t size() const { return m_amounts.size(); }
    bool isEmpty() const { return m_amounts.empty(); }

    // The voucher's head, or the placeholder head when it is gone.
    const AccountHead& head(size_t row) const { return m_heads[m_headOf[row]]; }
    // Into headTable(): the loaded heads, then the placeholder head last.
    int headIndex(size_t row) const { return m_headOf[row]; }
    bool isIncome(size_t row) const { return m_headIncome[m_headOf[row]]; }
    // What the voucher's head's money is (HeadNatures): an opening balance has no receipt.
    HeadNature headNature(size_t row) const { return m_headNatures[m_headOf[row]]; }
    double amount(size_t row) const { return m_amounts[row]; }
    QString id(size_t row) const;
    const QString& transactionDate(size_t row) const { return m_dates[m_dateOf[row]]; }
    // Into dates(): the distinct dates (after a reload newest first, the rows of one date together).
    int dateIndex(size_t row) const { return m_dateOf[row]; }
    QString voucherNo(size_t row) const;
    OptText description(size_t row) const;
    OptText remarks(size_t row) const;
    OptInt preDigitizationRef(size_t row) const;
    // The voucher names a donor (who may no longer exist).
    bool namesDonor(size_t row) const { return m_flags[row] & NamesDonor; }
    // The voucher's donor, or nullptr when it names none or one that is gone.
    const DonorLabel* donor(size_t row) const { return m_donorOf[row] < 0 ? nullptr : &m_donors[m_donorOf[row]]; }
    QString computedDescription(size_t row) const;
    // Texts as stored (UTF-8), for building search indexes without a QString per row.
    std::string_view voucherNoUtf8(size_t row) const { return m_texts.field(row, VoucherNoField); }
    std::string_view descriptionUtf8(size_t row) const { return m_texts.field(row, DescriptionField); }
    // Rows lie in the arena in the order read, not in display order: a pass
    // over all rows prefetches the texts of a row some rows ahead.
    void prefetchTexts(size_t row) const { m_texts.prefetch(row); }

    Transaction transaction(size_t row) const;

    // What names the row's voucher across reloads (a hash of its id), and
    // what tells whether it shows the same (a hash of all that it shows).
    quint64 key(size_t row) const { return m_keys[row]; }
    quint64 content(size_t row) const { return m_contents[row]; }

    // The rows of `vouchers` in the order given, matched with `heads` and
    // `donors` by id as the reload matches them.
    static HomeRows of(const QList<Transaction>& vouchers, const QList<AccountHead>& heads,
                       const QList<DonorLabel>& donors = {});

    // The voucher stored last, made ready to go where a reload would put it:
    // first of its date. `donor` is its donor as stored, if it names one that
    // exists. Nothing when these rows cannot show it as a reload would show
    // them all: its donor is stored otherwise than they know it, or is gone.
    struct Newest;
    std::optional<Newest> prepareNewest(const Transaction& voucher, const std::optional<DonorLabel>& donor) const;
    void insert(const Newest& newest); // at newest.row

    // The income and the expense, summed in list order as a reload sums them.
    std::pair<double, double> totals() const;

    const QList<AccountHead>& headTable() const { return m_heads; }
    const QList<QString>& dates() const { return m_dates; }

private:
    friend class HomeRowsReader;
    enum Flag : quint8 {
        DescriptionNull = 1,
        RemarksNull = 2,
        HasLedgerRef = 4,
        NamesDonor = 8,
        PackedId = 16,    // the id is a canonical UUID kept as 16 bytes
        HeadIdKept = 32,  // the head is gone: its id is kept in the arena
        MemberIdKept = 64 // the donor is gone: its id is kept in the arena
    };
    enum Field { IdField, VoucherNoField, DescriptionField, RemarksField, FirstKeptId };

    QString arenaText(size_t row, int field) const;

    QList<AccountHead> m_heads; // the loaded heads and the placeholder
    std::vector<bool> m_headIncome;
    std::vector<HeadNature> m_headNatures;
    QList<DonorLabel> m_donors;
    QList<QString> m_dates;
    TextArena m_texts;
    std::vector<double> m_amounts;
    std::vector<qint64> m_ledgerRefs;
    std::vector<int> m_headOf;
    std::vector<int> m_donorOf;
    std::vector<int> m_dateOf;
    std::vector<quint8> m_flags;
    std::vector<quint64> m_keys;
    std::vector<quint64> m_contents;
};

struct HomeRows::Newest {
    size_t row = 0;   // its place
    HomeRows one;     // the voucher alone, with the same heads
    int donor = -1;   // into donors, or donors' size for one to be added
    int date = 0;     // into dates(), or where its date goes when newDate
    bool newDate = false;
};

// What the home screen's reload reads: all heads, the period's vouchers,
// the totals and the totals of each month.
struct HomeData {
    QList<AccountHead> heads;
    HomeRows rows;
    double totalIncome = 0;
    double totalExpense = 0;
    QList<MonthTotal> months;
    double balance() const { return totalIncome - totalExpense; }
};

// The head of a voucher whose head no longer exists: "Unknown", counted as income.
AccountHead placeholderHead();

// The description, then the donor's name, family name and "(code)", joined
// by blanks; just the description when there is no such donor.
QString computedDescription(const QString& description, const DonorLabel* donor);

// Reads heads, the vouchers dated within the settings' period (text
// comparison, both ends included) and donors in one read transaction, and
// matches them by id; the months are summed from the same rows in the same job.
HomeData loadHomeData(AppDatabase& db, const GlobalSettings& settings);

// A voucher just stored, read as the reload reads it, with its donor and
// whether the reload would list it (dated within the settings' period).
struct StoredVoucher {
    Transaction voucher;
    std::optional<DonorLabel> donor; // the donor it names, if that exists
    bool inPeriod = false;
};
// The voucher `id` when it is the one stored last (so a reload lists it first
// of its date); nothing when it is not, or not stored.
std::optional<StoredVoucher> readNewestVoucher(AppDatabase& db, const QString& id, const GlobalSettings& settings);
