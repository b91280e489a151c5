#include "books/home_rows.h"

#include "base/run_at_once.h"
#include "base/text_key_index.h"
#include "database/app_database.h"
#include "database/rowid_range_reads.h"
#include "settings/global_settings.h"

#include <algorithm>
#include <cstring>
#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <QStringList>
#include <thread>
#include <tuple>

AccountHead placeholderHead()
{
    AccountHead head;
    head.headName = QStringLiteral("Unknown");
    head.category = QStringLiteral("Income");
    head.sequence = 0;
    head.headType = QStringLiteral("General");
    return head;
}

QString computedDescription(const QString& description, const DonorLabel* donor)
{
    if (!donor)
        return description;
    QStringList parts;
    if (!description.isEmpty())
        parts << description;
    parts << donor->name;
    if (donor->familyName && !donor->familyName->isEmpty())
        parts << *donor->familyName;
    parts << QStringLiteral("(") + QString::number(donor->code) + QStringLiteral(")");
    return parts.join(QLatin1Char(' '));
}

namespace {

bool isUuidDash(int i) { return i == 8 || i == 13 || i == 18 || i == 23; }

// The value of a lower-case hex digit, 16 for anything else.
constexpr std::array<quint8, 256> hexDigits = [] {
    std::array<quint8, 256> digits{};
    digits.fill(16);
    for (int c = '0'; c <= '9'; ++c)
        digits[size_t(c)] = quint8(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        digits[size_t(c)] = quint8(c - 'a' + 10);
    return digits;
}();

// A canonical lower-case UUID (what newId() writes) as its 16 bytes; other ids stay text.
std::optional<std::array<char, 16>> packedUuid(std::string_view id)
{
    if (id.size() != 36 || id[8] != '-' || id[13] != '-' || id[18] != '-' || id[23] != '-')
        return std::nullopt;
    std::array<char, 16> packed{};
    quint8 invalid = 0;
    int nibble = 0;
    for (int i = 0; i < 36; ++i) {
        if (isUuidDash(i))
            continue;
        const quint8 value = hexDigits[static_cast<unsigned char>(id[size_t(i)])];
        invalid |= value & 16;
        packed[size_t(nibble / 2)] = char(packed[size_t(nibble / 2)] << 4 | (value & 15));
        ++nibble;
    }
    if (invalid)
        return std::nullopt;
    return packed;
}

QString unpackedUuid(std::string_view packed)
{
    static constexpr char hex[] = "0123456789abcdef";
    QString id(36, QLatin1Char('-'));
    int nibble = 0;
    for (int i = 0; i < 36; ++i) {
        if (isUuidDash(i))
            continue;
        const auto byte = static_cast<unsigned char>(packed[size_t(nibble / 2)]);
        id[i] = QLatin1Char(hex[nibble % 2 ? byte & 0xF : byte >> 4]);
        ++nibble;
    }
    return id;
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

QString HomeRows::arenaText(size_t row, int field) const { return fromUtf8(m_texts.field(row, field)); }

QString HomeRows::id(size_t row) const
{
    const std::string_view id = m_texts.field(row, IdField);
    return m_flags[row] & PackedId ? unpackedUuid(id) : fromUtf8(id);
}

QString HomeRows::voucherNo(size_t row) const { return arenaText(row, VoucherNoField); }

OptText HomeRows::description(size_t row) const
{
    return m_flags[row] & DescriptionNull ? OptText() : OptText(arenaText(row, DescriptionField));
}

OptText HomeRows::remarks(size_t row) const
{
    return m_flags[row] & RemarksNull ? OptText() : OptText(arenaText(row, RemarksField));
}

OptInt HomeRows::preDigitizationRef(size_t row) const
{
    return m_flags[row] & HasLedgerRef ? OptInt(m_ledgerRefs[row]) : OptInt();
}

QString HomeRows::computedDescription(size_t row) const
{
    return ::computedDescription(arenaText(row, DescriptionField), donor(row));
}

Transaction HomeRows::transaction(size_t row) const
{
    Transaction tx;
    tx.id = id(row);
    const quint8 flags = m_flags[row];
    int kept = FirstKeptId;
    tx.headId = flags & HeadIdKept ? arenaText(row, kept++) : head(row).id;
    tx.amount = amount(row);
    tx.transactionDate = transactionDate(row);
    tx.voucherNo = voucherNo(row);
    if (flags & MemberIdKept)
        tx.memberId = arenaText(row, kept);
    else if (const DonorLabel* d = donor(row))
        tx.memberId = d->id;
    tx.description = description(row);
    tx.remarks = remarks(row);
    tx.preDigitizationRef = preDigitizationRef(row);
    return tx;
}

namespace {

// A voucher's columns as UTF-8, from SQLite's row or from a record.
struct VoucherFields {
    std::string_view id, headId, date, voucherNo;
    std::optional<std::string_view> memberId, description, remarks;
    double amount = 0;
    OptInt ledgerRef;
};

std::optional<std::string_view> optView(const SqliteStatement& st, int i)
{
    return st.isNull(i) ? std::nullopt : std::optional<std::string_view>(st.utf8(i));
}

} // namespace

// Dates to numbers in the order first met; finish() ranks them.
struct DateNumbers {
    TextKeyIndex ids;
    std::vector<std::string> texts;

    int number(std::string_view date)
    {
        const int found = ids.find(date);
        if (found >= 0)
            return found;
        const int next = int(texts.size());
        texts.emplace_back(date);
        ids.add(date, next);
        return next;
    }
};

// Fills HomeRows from passes over the period's vouchers in table order,
// newest stored first; orders them by date afterwards. Large books are read
// in parts at once, each into rows of its own, joined in table order.
class HomeRowsReader {
public:
    // `natures` by head id; a head without one has its default.
    HomeRowsReader(HomeRows& rows, const QList<AccountHead>& heads, const QHash<QString, HeadNature>& natures = {})
        : m_rows(rows)
    {
        rows.m_heads = heads;
        rows.m_heads.append(placeholderHead());
        m_placeholder = int(heads.size());
        for (int i = 0; i < rows.m_heads.size(); ++i) {
            rows.m_headIncome.push_back(rows.m_heads[i].category == QStringLiteral("Income"));
            rows.m_headNatures.push_back(natures.value(rows.m_heads[i].id, HeadNatures::defaultFor(rows.m_heads[i])));
            if (i < m_placeholder) {
                const std::string id = heads[i].id.toStdString();
                m_headIds.add(id, i);
            }
            m_headHashes.push_back(textHash(rows.m_heads[i].headName.toStdString(),
                                            textHash(rows.m_heads[i].category.toStdString())));
        }
    }

    void addDonor(const DonorLabel& donor)
    {
        const std::optional<std::string> family =
            donor.familyName ? std::optional<std::string>(donor.familyName->toStdString()) : std::nullopt;
        addDonor(donor, donor.id.toStdString(), donor.name.toStdString(), family);
    }

    void readDonors(AppDatabase& db)
    {
        db.rawSelect(QStringLiteral("SELECT id, donor_code, donor_name, donor_family_name FROM donors"), {},
                     [this](const SqliteStatement& st) {
                         addDonor(DonorLabel{st.text(0), st.text(2), st.optText(3), st.integer(1)}, st.utf8(0),
                                  st.utf8(2), optView(st, 3));
                     });
    }

    // Inside the reload's read transaction, which has read already.
    void readVouchers(AppDatabase& db, const GlobalSettings& settings)
    {
        SqliteConnection& own = db.connection();
        const std::vector<RowidRange> ranges =
            rowidRanges(own, "transactions", rowidsPerPart, std::clamp<size_t>(std::thread::hardware_concurrency(), 1, maxParts));
        std::vector<HomeRows> partRows(ranges.size() > 1 ? ranges.size() - 1 : 0);
        std::vector<DateNumbers> partDates(partRows.size());
        // The other threads fill room made here: what glibc gives a thread
        // comes from a heap of its own, which keeps most of it once freed.
        for (size_t i = 0; i < partRows.size(); ++i)
            reserve(partRows[i], size_t(ranges[i + 1].last - ranges[i + 1].first + 1));
        const QVariant periodStart = settings.periodStartText(), periodEnd = settings.periodEndText();
        readRangesAtOnce(own, ranges, [&](SqliteConnection& c, const RowidRange& range, size_t part) {
            HomeRows& rows = part == 0 ? m_rows : partRows[part - 1];
            DateNumbers& dates = part == 0 ? m_dates : partDates[part - 1];
            // Table order costs SQLite no sort; the date order is made afterwards
            // from the few distinct dates (see finish()).
            SqliteStatement st(c, QStringLiteral("SELECT id, head_id, amount, transaction_date, voucher_no, member_id, "
                                                 "description, remarks, pre_digitization_ref FROM transactions "
                                                 "WHERE rowid BETWEEN ? AND ? AND transaction_date >= ? AND "
                                                 "transaction_date <= ? ORDER BY rowid DESC"));
            st.bindAll({range.first, range.last, periodStart, periodEnd});
            while (st.step())
                add(rows, dates, VoucherFields{st.utf8(0), st.utf8(1), st.utf8(3), st.utf8(4), optView(st, 5),
                                               optView(st, 6), optView(st, 7), st.real(2), st.optInteger(8)});
        });
        append(partRows, partDates);
    }

    // Puts the rows into date order, newest first, keeping the order read
    // within a day (a counting sort over the distinct dates), and sums the
    // totals in that order.
    void finish(double& income, double& expense)
    {
        HomeRows& r = m_rows;
        const std::vector<std::string>& dateTexts = m_dates.texts;
        std::vector<int> byText(dateTexts.size());
        std::iota(byText.begin(), byText.end(), 0);
        // Byte order of UTF-8 is SQLite's binary collation.
        std::sort(byText.begin(), byText.end(), [&](int a, int b) { return dateTexts[size_t(a)] > dateTexts[size_t(b)]; });
        std::vector<int> rankOf(byText.size());
        std::vector<size_t> next(byText.size() + 1, 0);
        for (size_t rank = 0; rank < byText.size(); ++rank) {
            rankOf[size_t(byText[rank])] = int(rank);
            r.m_dates.append(fromUtf8(dateTexts[size_t(byText[rank])]));
        }
        for (int& d : r.m_dateOf) {
            d = rankOf[size_t(d)];
            ++next[size_t(d) + 1];
        }
        std::partial_sum(next.begin(), next.end(), next.begin());
        std::vector<size_t> order(r.size());
        for (size_t i = 0; i < r.size(); ++i)
            order[next[size_t(r.m_dateOf[i])]++] = i;

        // Each column is gathered into room made here (see runAtOnce()).
        std::vector<std::function<void()>> gathers{[&] { r.m_texts.reorder(order); }}, keeps;
        const auto reorder = [&](auto& column) {
            auto sorted = std::make_shared<std::decay_t<decltype(column)>>();
            sorted->reserve(order.size());
            gathers.push_back([&column, sorted, &order] {
                for (size_t i : order)
                    sorted->push_back(column[i]);
            });
            keeps.push_back([&column, sorted] { column = std::move(*sorted); });
        };
        forEachColumn([&](auto member) { reorder(r.*member); });
        reorder(r.m_dateOf);
        runAtOnce(gathers, r.size() >= rowsForThreads);
        for (const auto& keep : keeps)
            keep();
        r.m_texts.squeeze();
        std::tie(income, expense) = r.totals();
    }

    // Adds a voucher after the rows read so far.
    void add(const VoucherFields& v) { add(m_rows, m_dates, v); }

    // The rows in the order added, without a date sort.
    void keepOrder()
    {
        HomeRows& r = m_rows;
        for (const std::string& date : m_dates.texts)
            r.m_dates.append(fromUtf8(date));
        r.m_texts.squeeze();
    }

private:
    // A part of the books is read at once with the others when it has this
    // many rowids and more; up to maxParts at a time.
    static constexpr qint64 rowidsPerPart = 50000;
    static constexpr size_t maxParts = 8;
    static constexpr size_t typicalTextBytes = 128;

    // Columns are moved about on several threads when there are this many rows.
    static constexpr size_t rowsForThreads = 50000;

    // Calls `f` with each column of a row but its date.
    template <typename F>
    static void forEachColumn(F&& f)
    {
        f(&HomeRows::m_amounts);
        f(&HomeRows::m_ledgerRefs);
        f(&HomeRows::m_headOf);
        f(&HomeRows::m_donorOf);
        f(&HomeRows::m_flags);
        f(&HomeRows::m_keys);
        f(&HomeRows::m_contents);
    }

    // Runs the jobs, at once when asked (see ::runAtOnce()). Only the first
    // may take memory: glibc gives each thread a heap of its own and keeps
    // most of what is freed there, so the others fill room made beforehand
    // on this thread.
    static void runAtOnce(const std::vector<std::function<void()>>& jobs, bool atOnce)
    {
        if (atOnce)
            return ::runAtOnce(jobs);
        for (const auto& job : jobs)
            job();
    }

    // Room for `rows` rows (no more fit in a stretch of as many rowids) and
    // their texts at a typical length; pages never written take no memory.
    static void reserve(HomeRows& r, size_t rows)
    {
        r.m_texts.reserve(rows, qsizetype(rows * typicalTextBytes));
        r.m_amounts.reserve(rows);
        r.m_ledgerRefs.reserve(rows);
        r.m_headOf.reserve(rows);
        r.m_donorOf.reserve(rows);
        r.m_dateOf.reserve(rows);
        r.m_flags.reserve(rows);
        r.m_keys.reserve(rows);
        r.m_contents.reserve(rows);
    }

    // Puts the rows of the parts read at once after the rows read so far, in the parts' order.
    void append(std::vector<HomeRows>& parts, const std::vector<DateNumbers>& partDates)
    {
        HomeRows& r = m_rows;
        size_t total = r.size();
        std::vector<std::vector<int>> dateOf(parts.size());
        for (size_t p = 0; p < parts.size(); ++p) {
            total += parts[p].size();
            for (const std::string& date : partDates[p].texts)
                dateOf[p].push_back(m_dates.number(date));
        }
        std::vector<std::function<void()>> copies{[&] {
            for (const HomeRows& part : parts)
                r.m_texts.appendRows(part.m_texts);
        }};
        forEachColumn([&](auto member) {
            (r.*member).reserve(total);
            copies.push_back([&r, &parts, member] {
                for (const HomeRows& part : parts)
                    (r.*member).insert((r.*member).end(), (part.*member).begin(), (part.*member).end());
            });
        });
        r.m_dateOf.reserve(total);
        copies.push_back([&] {
            for (size_t p = 0; p < parts.size(); ++p) {
                for (int d : parts[p].m_dateOf)
                    r.m_dateOf.push_back(dateOf[p][size_t(d)]);
            }
        });
        runAtOnce(copies, total >= rowsForThreads);
        parts.clear();
    }

    // The donor's id, name and family name also as UTF-8, for the index and the hash.
    void addDonor(const DonorLabel& donor, std::string_view id, std::string_view name,
                  std::optional<std::string_view> familyName)
    {
        m_donorIds.add(id, int(m_rows.m_donors.size()));
        m_donorHashes.push_back(textHash(name, textHash(familyName.value_or("\x1F"), quint64(donor.code))));
        m_rows.m_donors.append(donor);
    }

    // Reads only what the constructor and addDonor() made, so the parts read at once share it.
    void add(HomeRows& r, DateNumbers& dates, const VoucherFields& v) const
    {
        quint8 flags = 0;
        const std::optional<std::array<char, 16>> packed = packedUuid(v.id);
        r.m_texts.beginRow();
        if (packed) {
            flags |= HomeRows::PackedId;
            r.m_texts.append({packed->data(), packed->size()});
        } else {
            r.m_texts.append(v.id);
        }
        r.m_texts.append(v.voucherNo);
        if (!v.description)
            flags |= HomeRows::DescriptionNull;
        r.m_texts.append(v.description.value_or(std::string_view()));
        if (!v.remarks)
            flags |= HomeRows::RemarksNull;
        r.m_texts.append(v.remarks.value_or(std::string_view()));

        int head = m_headIds.find(v.headId);
        if (head < 0) {
            head = m_placeholder;
            flags |= HomeRows::HeadIdKept;
            r.m_texts.append(v.headId);
        }
        int donor = -1;
        if (v.memberId) {
            flags |= HomeRows::NamesDonor;
            donor = m_donorIds.find(*v.memberId);
            if (donor < 0) {
                flags |= HomeRows::MemberIdKept;
                r.m_texts.append(*v.memberId);
            }
        }
        if (v.ledgerRef)
            flags |= HomeRows::HasLedgerRef;

        const quint64 key = textHash(v.id);
        // The row's texts lie together in the arena: one hash over them, the
        // date, and what the head and the donor show.
        quint64 amountBits;
        std::memcpy(&amountBits, &v.amount, sizeof amountBits);
        quint64 content = textHash(v.date, flags ^ m_headHashes[size_t(head)] ^ (donor < 0 ? 0 : m_donorHashes[size_t(donor)]));
        content = textHash(r.m_texts.lastRow(), content ^ amountBits ^ quint64(v.ledgerRef.value_or(0)) * 0x9E3779B97F4A7C15ull);

        r.m_amounts.push_back(v.amount);
        r.m_ledgerRefs.push_back(v.ledgerRef.value_or(0));
        r.m_headOf.push_back(head);
        r.m_donorOf.push_back(donor);
        r.m_dateOf.push_back(dates.number(v.date));
        r.m_flags.push_back(flags);
        r.m_keys.push_back(key);
        r.m_contents.push_back(content);
    }

    HomeRows& m_rows;
    DateNumbers m_dates;
    int m_placeholder = 0;
    std::vector<quint64> m_headHashes;
    std::vector<quint64> m_donorHashes;
    TextKeyIndex m_headIds;
    TextKeyIndex m_donorIds;
};

HomeRows HomeRows::of(const QList<Transaction>& vouchers, const QList<AccountHead>& heads,
                      const QList<DonorLabel>& donors)
{
    HomeRows rows;
    HomeRowsReader reader(rows, heads);
    for (const DonorLabel& d : donors)
        reader.addDonor(d);
    const auto utf8 = [](const OptText& text) { return text ? std::optional<std::string>(text->toStdString()) : std::nullopt; };
    const auto view = [](const std::optional<std::string>& text) {
        return text ? std::optional<std::string_view>(*text) : std::nullopt;
    };
    for (const Transaction& tx : vouchers) {
        const std::string id = tx.id.toStdString(), headId = tx.headId.toStdString(),
                          date = tx.transactionDate.toStdString(), voucherNo = tx.voucherNo.toStdString();
        const std::optional<std::string> memberId = utf8(tx.memberId), description = utf8(tx.description),
                                         remarks = utf8(tx.remarks);
        reader.add(VoucherFields{id, headId, date, voucherNo, view(memberId), view(description), view(remarks), tx.amount,
                                 tx.preDigitizationRef});
    }
    reader.keepOrder();
    return rows;
}

std::pair<double, double> HomeRows::totals() const
{
    double income = 0, expense = 0;
    for (size_t i = 0; i < size(); ++i)
        (isIncome(i) ? income : expense) += m_amounts[i];
    return {income, expense};
}

std::optional<HomeRows::Newest> HomeRows::prepareNewest(const Transaction& voucher,
                                                        const std::optional<DonorLabel>& donor) const
{
    if (m_heads.isEmpty())
        return std::nullopt; // never loaded: no heads to show it with
    Newest newest;
    newest.donor = int(m_donors.size());
    if (voucher.memberId) {
        const auto known = std::find_if(m_donors.begin(), m_donors.end(),
                                        [&](const DonorLabel& d) { return d.id == *voucher.memberId; });
        if (known != m_donors.end()) {
            // A donor renamed or deleted since the reload shows otherwise on the other rows too.
            if (!donor || known->name != donor->name || known->familyName != donor->familyName || known->code != donor->code)
                return std::nullopt;
            newest.donor = int(known - m_donors.begin());
        }
    }
    newest.one = of({voucher}, m_heads.first(m_heads.size() - 1), donor ? QList<DonorLabel>{*donor} : QList<DonorLabel>{});

    // Dates are kept newest first, and so are the rows.
    const QString& date = newest.one.m_dates.first();
    const auto at = std::lower_bound(m_dates.begin(), m_dates.end(), date, std::greater<>());
    newest.date = int(at - m_dates.begin());
    newest.newDate = at == m_dates.end() || *at != date;
    newest.row = size_t(std::lower_bound(m_dateOf.begin(), m_dateOf.end(), newest.date) - m_dateOf.begin());
    return newest;
}

void HomeRows::insert(const Newest& newest)
{
    const HomeRows& one = newest.one;
    if (newest.newDate) {
        m_dates.insert(newest.date, one.m_dates.first());
        for (int& d : m_dateOf)
            d += d >= newest.date ? 1 : 0;
    }
    if (one.m_donorOf.front() >= 0 && newest.donor == int(m_donors.size()))
        m_donors.append(one.m_donors.first());
    const auto at = [&](auto& column) { return column.begin() + qsizetype(newest.row); };
    m_texts.insertRow(newest.row, one.m_texts);
    m_amounts.insert(at(m_amounts), one.m_amounts.front());
    m_ledgerRefs.insert(at(m_ledgerRefs), one.m_ledgerRefs.front());
    m_headOf.insert(at(m_headOf), one.m_headOf.front());
    m_donorOf.insert(at(m_donorOf), one.m_donorOf.front() >= 0 ? newest.donor : -1);
    m_dateOf.insert(at(m_dateOf), newest.date);
    m_flags.insert(at(m_flags), one.m_flags.front());
    m_keys.insert(at(m_keys), one.m_keys.front());
    m_contents.insert(at(m_contents), one.m_contents.front());
}

std::optional<StoredVoucher> readNewestVoucher(AppDatabase& db, const QString& id, const GlobalSettings& settings)
{
    std::optional<StoredVoucher> stored;
    db.rawSelect(QStringLiteral("SELECT id, head_id, amount, transaction_date, voucher_no, member_id, description, "
                                "remarks, pre_digitization_ref, transaction_date >= ? AND transaction_date <= ? "
                                "FROM transactions WHERE id = ? AND rowid = (SELECT MAX(rowid) FROM transactions)"),
                 {settings.periodStartText(), settings.periodEndText(), id}, [&](const SqliteStatement& st) {
                     Transaction tx;
                     tx.id = st.text(0);
                     tx.headId = st.text(1);
                     tx.amount = st.real(2);
                     tx.transactionDate = st.text(3);
                     tx.voucherNo = st.text(4);
                     tx.memberId = st.optText(5);
                     tx.description = st.optText(6);
                     tx.remarks = st.optText(7);
                     tx.preDigitizationRef = st.optInteger(8);
                     stored = StoredVoucher{tx, std::nullopt, st.integer(9) != 0};
                 });
    if (stored && stored->voucher.memberId)
        db.rawSelect(QStringLiteral("SELECT id, donor_code, donor_name, donor_family_name FROM donors WHERE id = ?"),
                     {*stored->voucher.memberId}, [&](const SqliteStatement& st) {
                         stored->donor = DonorLabel{st.text(0), st.text(2), st.optText(3), st.integer(1)};
                     });
    return stored;
}

HomeData loadHomeData(AppDatabase& db, const GlobalSettings& settings)
{
    HomeData data;
    db.largeRead([&] {
        data.heads = db.accountHeads().select();
        HomeRowsReader reader(data.rows, data.heads, HeadNatures::of(db, data.heads));
        reader.readDonors(db);
        reader.readVouchers(db, settings);
        reader.finish(data.totalIncome, data.totalExpense);
    });
    data.months = monthTotals(data.rows, settings.periodStart.date(), settings.periodEnd.date());
    return data;
}
