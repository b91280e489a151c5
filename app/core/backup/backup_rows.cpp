/*
 * Turns the data rows of one backup sheet into typed values and supplies the statement that stores
 * them. The constructor settles, from the schema and the sheet's entry in rulesOf, how each column
 * is read. For each row, add runs addValues, hasKeys and then the sheet's adjust function, and
 * puts the result in the caller's batch. A cell that cannot be read becomes that row's error,
 * while a repeated header is thrown out of add. After a failed write, codeTaken looks for another
 * record with the same code.
 */
#include "backup/backup_rows.h"

#include "backup/cell_readers.h"
#include "database/app_database.h"
#include "database/head_natures.h"
#include "database/receipt_log.h"
#include "xlsx/workbook_cell.h"

#include <exception>
#include <QCoreApplication>

// A code that must be the only one of its kind: a row refused for it is
// told whose it is.
struct UniqueCode {
    // Position among the table's columns; -1 means the sheet has no such code, and codeTaken then
    // answers nothing.
    int column = -1;
    const char* what = nullptr;     // "donor code"
    // Bound with the code first and the row's id second, so a record is not reported as its own
    // rival.
    const char* ownerSql = nullptr; // the other record's name, by code and id
};

struct BackupRows::Rules {
    QString sheet;
    // Positions of the columns that must be filled for a row to count as data; with one of them
    // blank the row is passed over without an error.
    QList<int> keys;
    // Runs once all cells have been read, and may throw to refuse the row.
    void (*adjust)(const WorkbookRow& row, ValueRows& values, const GlobalSettings& settings) = nullptr;
    QString (*writeSql)() = nullptr; // instead of replacing the row with the same id
    UniqueCode code;
};

namespace {

void adjustAccountHead(const WorkbookRow&, ValueRows& v, const GlobalSettings&)
{
    if (v.text(4).isEmpty())
        v.copy(1, 4); // parent head: the head itself
    // The match is exact: "personal" in lower case becomes General too.
    v.setText(5, v.text(5) == "Personal" ? u"Personal" : u"General");
}

// A nature is one of the five, as written (a spreadsheet may have changed its case).
void adjustNature(const WorkbookRow&, ValueRows& v, const GlobalSettings&)
{
    const QString typed = QString::fromUtf8(v.text(1)).trimmed();
    for (const QString& known : HeadNatures::texts())
        if (typed.compare(known, Qt::CaseInsensitive) == 0) {
            // The known spelling is stored, because the backup writer selects natures by these
            // very texts.
            v.setText(1, known);
            return;
        }
    throw std::runtime_error(QStringLiteral("the nature \"%1\" is not one of %2")
                                 .arg(typed, HeadNatures::texts().join(QStringLiteral(", ")))
                                 .toStdString());
}

void adjustTransaction(const WorkbookRow& row, ValueRows& v, const GlobalSettings& settings)
{
    // Read from the cell again, not from the text in v, because only the cell tells a real date
    // from typed text. A cell that gives no date throws, which add turns into the row's error.
    v.setText(3, CellReaders::date(row, 3, settings.dateFormat));
}

// The list is static and constant, so the reference a BackupRows keeps stays valid. A new sheet
// needs an entry here: running past the loop is undefined behaviour.
const BackupRows::Rules& rulesOf(const QString& sheet)
{
    using Rules = BackupRows::Rules;
    // Keys and code columns are positions in schema order, so they must follow any change to a
    // table's columns. In the owner queries IS also matches a null code, which = does not.
    static const QList<Rules> all{
        {BackupLayout::accountHeads, {0, 1}, adjustAccountHead, nullptr, {}},
        {BackupLayout::regions, {0, 1}, nullptr, nullptr,
            {2, QT_TRANSLATE_NOOP("BackupRows", "region code"),
                "SELECT region_name FROM regions WHERE region_code IS ? AND id <> ?"}},
        {BackupLayout::relationships, {0, 1}, nullptr, nullptr,
            {1, QT_TRANSLATE_NOOP("BackupRows", "relation code"),
                "SELECT relation FROM relationships WHERE relation_code IS ? AND id <> ?"}},
        {BackupLayout::donors, {0, 1, 2}, nullptr, nullptr,
            {1, QT_TRANSLATE_NOOP("BackupRows", "donor code"),
                "SELECT donor_name FROM donors WHERE donor_code = ? AND id <> ?"}},
        {BackupLayout::transactions, {0, 1, 3}, adjustTransaction, nullptr, {}},
        // A merge never makes a receipt look printed fewer times, or first printed later.
        {BackupLayout::receipts, {0, 1}, nullptr, ReceiptLog::putSql, {}},
        {BackupLayout::headNatures, {0, 1}, adjustNature, HeadNatures::putSql, {}},
    };
    for (const Rules& r : all)
        if (r.sheet == sheet)
            return r;
    Q_UNREACHABLE();
}

// Inserts the row, or sets every column of the row with the same id.
QString upsertSql(const schema::Table& table)
{
    // For columns id, a and b this gives VALUES (?, ?, ?) and SET a = excluded.a, b = excluded.b,
    // to be bound in schema order. Only a clash on id turns into an update; one on another unique
    // column still fails, and codeTaken can then explain it.
    const QStringList columns = table.columnNames();
    QStringList updates;
    for (const QString& c : columns)
        if (c != QLatin1String("id"))
            updates << c + QStringLiteral(" = excluded.") + c;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(id) DO UPDATE SET %4")
        .arg(QLatin1String(table.name), columns.join(QStringLiteral(", ")),
             QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")), updates.join(QStringLiteral(", ")));
}

// A batch is full at this many rows, or at this many bytes of text (a few
// rows of very long cells), so the batches waiting between the stages
// hold little memory whatever the cells.
constexpr qsizetype batchRows = 256;
constexpr qsizetype batchBytes = 4 * 1024 * 1024;

} // namespace

// Members are initialised in the order the class declares them, so m_sheet must stay ahead of
// m_repeatedHeader and m_names, which are built from it.
BackupRows::BackupRows(const QString& sheet, const GlobalSettings& settings, const WorkbookRow* header, QString nothingDone)
    : m_sheet(BackupLayout::sheet(sheet)), m_settings(settings), m_repeatedHeader(m_sheet, header),
      m_nothingDone(std::move(nothingDone)), m_names(m_sheet.table.columnNames()), m_rules(rulesOf(sheet))
{
    // One kind per column, in schema order. REAL columns have no optional kind: an empty amount is
    // an error even where the column allows null.
    for (const schema::Column& c : m_sheet.table.columns) {
        if (qstrcmp(c.sqlType, "INTEGER") == 0)
            m_kinds << (c.nullable ? Kind::OptionalWhole : Kind::Whole);
        else if (qstrcmp(c.sqlType, "REAL") == 0)
            m_kinds << Kind::Amount;
        else
            m_kinds << (c.nullable ? Kind::OptionalText : Kind::Text);
    }
}

BackupRows::Batch BackupRows::makeBatch() const
{
    Batch batch{ValueRows(int(m_kinds.size())), {}};
    batch.rows.reserve(batchRows);
    return batch;
}

// Adds exactly one value per column, also when reading fails, so later columns keep their
// positions. Column i sets bit i of `failed`: an unreadable column 3 gives 8. The mask has room
// for 32 columns.
std::optional<QString> BackupRows::addValues(const WorkbookRow& row, ValueRows& values, quint32& failed) const
{
    std::optional<QString> error;
    for (int i = 0; i < m_kinds.size(); ++i) {
        const Kind kind = m_kinds[i];
        try {
            switch (kind) {
            case Kind::Whole:
            case Kind::OptionalWhole:
                // Text that is no number, such as "abc", gives no value rather than an error, and
                // so becomes null or 0. Only a fractional or too large number throws.
                if (const std::optional<qint64> n = CellReaders::wholeNumber(row, i, m_names[i]))
                    values.addInteger(*n);
                else if (kind == Kind::OptionalWhole)
                    values.addNull();
                else
                    values.addInteger(0);
                break;
            case Kind::Amount:
                values.addReal(CellReaders::amount(row, i, m_settings.currencySymbol));
                break;
            case Kind::Text:
            case Kind::OptionalText: {
                const QString text = CellReaders::str(row, i);
                if (text.isEmpty() && kind == Kind::OptionalText)
                    values.addNull();
                else
                    values.addText(text);
            }
            }
        } catch (const std::exception& e) {
            values.addNull();
            failed |= quint32(1) << i;
            if (!error)
                error = QString::fromUtf8(e.what());
        }
    }
    return error;
}

bool BackupRows::hasKeys(const ValueRows& values, quint32 failed) const
{
    for (int k : m_rules.keys) {
        if (failed & (quint32(1) << k))
            continue; // there is something, only not what the column takes
        if (values.isNull(k))
            return false;
        // A key of 0 counts as missing, like an empty text. A word in a required whole-number key
        // was read as 0, so that row is passed over.
        if (values.isText(k) ? values.text(k).isEmpty()
                             : (values.isReal(k) ? QVariant(values.real(k)).toLongLong() : values.integer(k)) == 0)
            return false;
    }
    return true;
}

bool BackupRows::add(const WorkbookRow& row, Batch& batch) const
{
    if (row.index == 0)
        return false;
    if (m_repeatedHeader.matches(row))
        throw BackupLayout::BackupRefusal{BackupLayout::RepeatedHeader::refusal(m_sheet, row, m_nothingDone)};
    batch.values.startRow();
    quint32 failed = 0;
    std::optional<QString> error = addValues(row, batch.values, failed);
    // Checked before the error is used: a blank row also fails on its empty amount, and must be
    // dropped quietly, not reported.
    if (!hasKeys(batch.values, failed)) {
        batch.values.dropRow();
        return false;
    }
    // Skipped after a failed cell, so the first reason stands and adjust does not meet the null
    // put in its place.
    if (!error && m_rules.adjust) {
        try {
            m_rules.adjust(row, batch.values, m_settings);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    // The row just started is the last one in the values, so the first row kept gets 0. Refused
    // rows are kept too, with their error.
    batch.rows.append({row.index, batch.values.size() - 1, error});
    // Tested after the row is in, so a batch can pass the byte limit by the text of its last row.
    return batch.rows.size() >= batchRows || batch.values.textBytes() >= batchBytes;
}

QString BackupRows::writeSql() const { return m_rules.writeSql ? m_rules.writeSql() : upsertSql(m_sheet.table); }

// The table's place in the schema under a set top bit: place 3 gives 0x8000000000000003. The place
// is found by address, so a sheet must refer to the schema's own Table object.
quint64 BackupRows::statementKey() const
{
    // One statement per table, prepared once; the key is apart from the typed tables' keys.
    return (quint64(1) << 63) | quint64(schema::allTables().indexOf(&m_sheet.table));
}

std::optional<QString> BackupRows::codeTaken(AppDatabase& db, const ValueRows& values, qsizetype row) const
{
    const UniqueCode& code = m_rules.code;
    if (code.column < 0)
        return std::nullopt;
    const bool whole = m_kinds[code.column] == Kind::Whole || m_kinds[code.column] == Kind::OptionalWhole;
    const QString id = QString::fromUtf8(values.textAt(row, 0));
    // A null code is bound as null, not as 0 or an empty text, so that the query compares what the
    // row would have stored.
    const QVariant value = values.isNullAt(row, code.column) ? QVariant()
                           : whole ? QVariant(values.integerAt(row, code.column))
                                   : QVariant(QString::fromUtf8(values.textAt(row, code.column)));
    const QVariant owner = db.scalar(QString::fromLatin1(code.ownerSql), {value, id});
    if (!owner.isValid())
        return std::nullopt;
    // The text was marked for translation in rulesOf under the same context; the two must agree
    // for the translation to be found.
    const QString what = QCoreApplication::translate("BackupRows", code.what);
    QString named;
    if (whole)
        named = QCoreApplication::translate("BackupRows", "%1 %2").arg(what, value.toString());
    else if (value.toString().isEmpty())
        named = QCoreApplication::translate("BackupRows", "the empty %1").arg(what);
    else
        named = QCoreApplication::translate("BackupRows", "%1 \"%2\"").arg(what, value.toString());
    //: %1: the code ("donor code 7"); %2: the name of the row that has it.
    return QCoreApplication::translate("BackupRows", "%1 already belongs to %2").arg(named, owner.toString());
}
