/*
 * Adds to the books the rows of a workbook that they lack, sheet by sheet, and returns the counts
 * and row errors in an ImportResult. run() finds the sheets, checks their headers and has the
 * books checked before a Migration writes anything. Regions, relationships, heads and donors come
 * first, since vouchers look up heads and donors among those then in the books. Savepoints keep a
 * failed row from undoing the others. A BackupRefusal thrown midway skips the commit and turns
 * into a refused result.
 */
#include "backup/tandrel_migration.h"

#include "backup/backup_layout.h"
#include "backup/books_check.h"
#include "backup/cell_readers.h"
#include "database/bulk_writer.h"
#include "database/new_id.h"
#include "xlsx/workbook.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

using CellReaders::safeStr;

namespace {

// What became of a row: PassedOver lacks a needed field and is counted nowhere, while Skipped is
// in the books already and is counted.
enum class Outcome { PassedOver, Written, Skipped };

OptText optional(const QString& text) { return text.isEmpty() ? OptText() : OptText(text); }
// Keeping the workbook's id lets vouchers that name their head or donor by that id find it in
// migrateTransactions.
QString idOrNew(const QString& id) { return id.isEmpty() ? newId() : id; }

// Amounts within a cent either way are the same voucher; the tolerance
// absorbs binary rounding at the bounds (999.99 against 1000).
constexpr double amountWindow = 0.01 + 1e-9;

// How many columns the migration reads of each sheet; the header must name as many.
int columnsRead(const QString& sheet)
{
    if (sheet == BackupLayout::accountHeads)
        return 4;
    if (sheet == BackupLayout::regions || sheet == BackupLayout::relationships)
        return 3;
    return 9;
}

QString nothingDone() { return QCoreApplication::translate("TandrelMigration", "nothing was migrated"); }

// A sheet of the workbook by our name, found in any letter case, with its header row.
struct FoundSheet {
    QString name;
    // Set only when the sheet's first row has index 0; otherwise RepeatedHeader is given a null
    // pointer.
    std::optional<WorkbookRow> header;
};

// Serves one run: the result and the sets of heads build up across the steps, and the writer lives
// as long as the object. The database and the workbook are held by reference and must outlive it.
class Migration {
public:
    Migration(AppDatabase& db, Workbook& workbook, const GlobalSettings& settings, QHash<QString, FoundSheet> sheets)
        : m_db(db), m_workbook(workbook), m_settings(settings), m_sheets(std::move(sheets)), m_writer(db)
    {
    }

    ImportResult run()
    {
        migrateRegions();
        migrateRelationships();
        migrateAccountHeads();
        migrateDonors();
        migrateTransactions();
        // Needs the heads and donor marks gathered by migrateTransactions, and must come before
        // the commit so that the change of type belongs to the same transaction.
        markPersonalHeads();
        m_writer.commit();
        return m_result;
    }

private:
    // Every data row of `sheet` through `handle`, in its own savepoint.
    template <typename F>
    void eachRow(const QString& sheet, F&& handle)
    {
        const auto found = m_sheets.constFind(sheet);
        if (found == m_sheets.cend())
            return; // a missing sheet has no rows
        const BackupLayout::RepeatedHeader repeated(BackupLayout::sheet(sheet), found->header ? &*found->header : nullptr);
        m_workbook.forEachRow(found->name, [&](const WorkbookRow& row) {
            if (row.index == 0 || !row.hasCells())
                return;
            // Stands outside tryRow, which turns a failure into one row's error: a header found
            // again among the data refuses the whole run.
            refuseRepeatedHeader(repeated, sheet, row);
            Outcome outcome = Outcome::PassedOver;
            // The handler's outcome leaves through the captured variable, as tryRow itself hands
            // back only an error. A failed row returns before the counting, so it shows up in the
            // errors alone.
            if (const auto error = m_writer.tryRow([&] { outcome = handle(row); })) {
                m_result.errors << QCoreApplication::translate("TandrelMigration", "%1 row %2: %3")
                                       .arg(sheet)
                                       .arg(row.index)
                                       .arg(*error);
                return;
            }
            if (outcome == Outcome::Written)
                ++m_result.imported;
            else if (outcome == Outcome::Skipped)
                ++m_result.skipped;
        });
    }

    static void refuseRepeatedHeader(const BackupLayout::RepeatedHeader& repeated, const QString& sheet, const WorkbookRow& row)
    {
        if (repeated.matches(row))
            throw BackupLayout::BackupRefusal{
                BackupLayout::RepeatedHeader::refusal(BackupLayout::sheet(sheet), row, nothingDone())};
    }

    // Regions and relationships: a row names a code and a text, both needed;
    // a code the books hold already is skipped.
    template <typename Rows, typename Make>
    void migrateCoded(const QString& sheet, Rows table, const char* codeColumn, QString code(const WorkbookRow&),
                      int textColumn, Make make)
    {
        eachRow(sheet, [&](const WorkbookRow& row) {
            const QString codeText = code(row), text = safeStr(row, textColumn);
            if (codeText.isEmpty() || text.isEmpty())
                return Outcome::PassedOver;
            // Asked of the table for each row, so a code that comes twice in the sheet is written
            // the first time and skipped the second.
            if (table.count(Query{QLatin1String(codeColumn) + QStringLiteral(" = ?"), {codeText}, {}}) > 0)
                return Outcome::Skipped;
            table.insertOrReplace(make(idOrNew(safeStr(row, 0)), codeText, text));
            return Outcome::Written;
        });
    }

    void migrateRegions()
    {
        // The code is taken as written, not in upper case.
        migrateCoded(BackupLayout::regions, m_db.regions(), "region_code", [](const WorkbookRow& r) { return safeStr(r, 2); }, 1,
                     [](const QString& id, const QString& code, const QString& name) {
                         return RegionsCompanion::insert(id, name, code);
                     });
    }

    void migrateRelationships()
    {
        // Upper-cased before the lookup, so "son" and "SON" in the workbook are one code. Code and
        // text sit in columns 1 and 2 here, the reverse of the regions.
        migrateCoded(BackupLayout::relationships, m_db.relationships(), "relation_code",
                     [](const WorkbookRow& r) { return safeStr(r, 1).toUpper(); }, 2,
                     [](const QString& id, const QString& code, const QString& relation) {
                         return RelationshipsCompanion::insert(id, code, relation);
                     });
    }

    void migrateAccountHeads()
    {
        eachRow(BackupLayout::accountHeads, [&](const WorkbookRow& row) {
            const QString name = safeStr(row, 1);
            if (name.isEmpty())
                return Outcome::PassedOver;
            if (m_db.accountHeads().count(Query{QStringLiteral("head_name = ?"), {name}, {}}) > 0)
                return Outcome::Skipped;
            const QString category = safeStr(row, 2);
            const QString id = idOrNew(safeStr(row, 0));
            // A blank category becomes Income and a missing sequence 0. The head starts as
            // General, since its vouchers are not read yet; markPersonalHeads may change that.
            m_db.accountHeads().insertOrReplace(AccountHeadsCompanion::insert(
                id, name, category.isEmpty() ? QStringLiteral("Income") : category,
                CellReaders::wholeNumber(row, 3, QStringLiteral("sequence")).value_or(0), name, QStringLiteral("General")));
            m_writtenHeads.insert(id);
            return Outcome::Written;
        });
    }

    void migrateDonors()
    {
        eachRow(BackupLayout::donors, [&](const WorkbookRow& row) {
            // A missing code becomes 0, so the test below passes over a donor without a code and
            // one numbered 0 alike.
            const qint64 code = CellReaders::wholeNumber(row, 1, QStringLiteral("donor_code")).value_or(0);
            const QString name = safeStr(row, 2);
            if (name.isEmpty() || code == 0)
                return Outcome::PassedOver;
            if (m_db.donors().count(Query{QStringLiteral("donor_code = ?"), {code}, {}}) > 0)
                return Outcome::Skipped;
            m_db.donors().insertOrReplace(DonorsCompanion::insert(
                idOrNew(safeStr(row, 0)), code, name, optional(safeStr(row, 3)), CellReaders::safePhoneStr(row),
                optional(safeStr(row, 5)), optional(safeStr(row, 6)), optional(safeStr(row, 7)), optional(safeStr(row, 8))));
            return Outcome::Written;
        });
    }

    void migrateTransactions()
    {
        // Heads and donors as they are now, those written above included.
        m_heads = m_db.accountHeads().select();
        // Both hold positions in m_heads, so that list must not change while they are in use. With
        // "Rent" at 2 and "RENT" at 5, 5 goes in first and 2 replaces it under the folded name.
        QHash<QString, int> headById, headByFoldedName;
        for (int i = m_heads.size() - 1; i >= 0; --i) { // backwards, so the first head of a name wins
            headById.insert(m_heads[i].id, i);
            headByFoldedName.insert(m_heads[i].headName.toCaseFolded(), i);
        }
        QHash<QString, QString> donorById;
        QHash<qint64, QString> donorByCode;
        m_db.donors().forEach({}, [&](Donor&& d) {
            donorById.insert(d.id, d.id);
            donorByCode.insert(d.donorCode, d.id);
        });
        // Stored vouchers by number and date; amounts are compared within a cent.
        QHash<QString, QList<double>> amountsByKey;
        // The null character keeps the two parts apart: without it "1" with "12024" and "11" with
        // "2024" would make the same key.
        const auto key = [](const QString& voucher, const QString& date) { return voucher + QChar(0) + date; };
        m_db.rawSelect(QStringLiteral("SELECT voucher_no, transaction_date, amount FROM transactions"), {},
                          [&](const SqliteStatement& s) { amountsByKey[key(s.text(0), s.text(1))].append(s.real(2)); });

        const auto found = m_sheets.constFind(BackupLayout::transactions);
        if (found == m_sheets.cend())
            return;
        const BackupLayout::RepeatedHeader repeated(BackupLayout::sheet(BackupLayout::transactions),
                                                    found->header ? &*found->header : nullptr);
        m_workbook.forEachRowAhead(found->name, [&](const WorkbookRow& row) {
            if (row.index == 0 || !row.hasCells())
                return;
            refuseRepeatedHeader(repeated, BackupLayout::transactions, row);
            const QString headText = safeStr(row, 1);
            const QString voucherText = safeStr(row, 4);
            QString date;
            double amount = 0;
            // Reading fails by exception and happens before the savepoint, so it is caught here
            // and told as this row's error. The amount is read last: a row without date or head is
            // passed over without complaint about its amount.
            try {
                date = CellReaders::migratedDate(row, m_settings.dateFormat);
                if (date.isEmpty() || headText.isEmpty())
                    return;
                amount = CellReaders::amount(row, 2, m_settings.currencySymbol);
            } catch (const std::exception& e) {
                m_result.errors << QCoreApplication::translate("TandrelMigration", "Transactions row %1: %2")
                                       .arg(row.index)
                                       .arg(QString::fromUtf8(e.what()));
                return;
            }
            // An id is tried before a name, so a text that is one head's id and another's name
            // means the first. Ids must match exactly, names in any letter case.
            int head = headById.value(headText, -1);
            if (head < 0)
                head = headByFoldedName.value(headText.toCaseFolded(), -1);
            if (head < 0) {
                m_result.errors << QCoreApplication::translate(
                    "TandrelMigration", "Transactions row %1: Account Head \"%2\" not found.")
                                       .arg(row.index)
                                       .arg(headText);
                return;
            }
            // The dash is both stored and looked up, so vouchers without a number are told apart
            // by date and amount alone.
            const QString voucherNo = voucherText.isEmpty() ? QStringLiteral("-") : voucherText;
            for (double stored : amountsByKey.value(key(voucherNo, date))) {
                // Against a stored 500.00, 500.01 is skipped and 500.02 is a new voucher.
                if (qAbs(stored - amount) <= amountWindow) {
                    ++m_result.skipped;
                    return;
                }
            }
            const QString donorText = safeStr(row, 5);
            OptText memberId;
            if (!donorText.isEmpty()) {
                // As with heads, the id goes first. A text that is neither a known id nor a known
                // code leaves memberId empty, and the voucher is written without a donor.
                if (donorById.contains(donorText))
                    memberId = donorText;
                else if (const auto code = CellReaders::toInteger(donorText); code && donorByCode.contains(*code))
                    memberId = donorByCode.value(*code);
            }
            const QString headId = m_heads[head].id;
            const auto error = m_writer.tryRow([&] {
                m_db.transactions().insert(TransactionsCompanion::insert(
                    idOrNew(safeStr(row, 0)), headId, amount, date, voucherNo, memberId, optional(safeStr(row, 6)),
                    optional(safeStr(row, 7)), OptInt(CellReaders::wholeNumber(row, 8, QStringLiteral("pre_digitization_ref")))));
            });
            if (error) {
                m_result.errors << QCoreApplication::translate("TandrelMigration", "Transactions row %1: %2")
                                       .arg(row.index)
                                       .arg(*error);
                return;
            }
            ++m_result.imported;
            // Remembered only once the row is written: the same voucher further down is then
            // skipped, while a failed row does not block a later copy of it.
            amountsByKey[key(voucherNo, date)].append(amount);
            if (memberId)
                m_headsWithDonor.insert(headId);
        });
    }

    void markPersonalHeads()
    {
        for (const AccountHead& head : m_heads) {
            // Both must hold: a head that this run did not write keeps its type, whatever vouchers
            // it receives.
            if (!m_writtenHeads.contains(head.id) || !m_headsWithDonor.contains(head.id))
                continue;
            AccountHeadsCompanion change;
            change.headType = QStringLiteral("Personal");
            m_db.accountHeads().update(change, Query{QStringLiteral("id = ?"), {head.id}, {}});
            m_result.markedPersonal << head.headName;
        }
        m_result.markedPersonal.sort();
    }

    AppDatabase& m_db;
    Workbook& m_workbook;
    GlobalSettings m_settings;
    QHash<QString, FoundSheet> m_sheets;
    BulkWriter m_writer;
    ImportResult m_result;
    // Read in migrateTransactions, after the heads are written, and used again by
    // markPersonalHeads; empty until then.
    QList<AccountHead> m_heads;
    QSet<QString> m_writtenHeads;
    QSet<QString> m_headsWithDonor;
};

} // namespace

namespace TandrelMigration {

ImportResult run(AppDatabase& db, const QString& workbookPath, const GlobalSettings& settings)
{
    Workbook workbook(workbookPath);
    return run(db, workbook, settings);
}

ImportResult run(AppDatabase& db, Workbook& workbook, const GlobalSettings& settings)
{
    const QStringList order{BackupLayout::regions, BackupLayout::relationships, BackupLayout::accountHeads, BackupLayout::donors,
                            BackupLayout::transactions};
    QHash<QString, FoundSheet> sheets;
    for (const QString& sheet : order)
        if (const std::optional<QString> name = workbook.findSheet(sheet))
            sheets.insert(sheet, {*name, std::nullopt});
    if (!sheets.contains(BackupLayout::accountHeads) && !sheets.contains(BackupLayout::transactions))
        return ImportResult::refusal(QCoreApplication::translate(
            "TandrelMigration", "File must contain at least an AccountHeads or Transactions sheet."));
    for (const QString& sheet : order) { // in order, so the first problem is always the one told
        const auto it = sheets.find(sheet);
        if (it == sheets.end())
            continue;
        // Only the top rows are read, and every sheet found is judged before the first write, so a
        // bad header in the last one still leaves the books untouched.
        const QList<WorkbookRow> first = workbook.firstRows(it->name, BackupLayout::headerRowsRead);
        if (const auto problem
            = BackupLayout::headerProblem(BackupLayout::sheet(sheet), first, columnsRead(sheet), nothingDone()))
            return ImportResult::refusal(*problem);
        if (!first.isEmpty() && first.first().index == 0)
            it->header = first.first();
    }
    BooksCheck::requireIntact(db);
    try {
        // The Migration is a temporary, so a refusal destroys it, with its uncommitted writer,
        // before the catch block runs. Other exceptions go on to the caller.
        return Migration(db, workbook, settings, std::move(sheets)).run();
    } catch (const BackupLayout::BackupRefusal& refusal) {
        return ImportResult::refusal(refusal.message); // everything written is undone with the transaction
    }
}

} // namespace TandrelMigration
