#include "backup/backup_rows.h"

#include "backup/cell_readers.h"
#include "database/receipt_log.h"
#include "xlsx/workbook_cell.h"

#include <exception>

namespace {

void adjustAccountHead(const WorkbookRow&, ValueRows& v)
{
    if (v.text(4).isEmpty())
        v.copy(1, 4); // parent head: the head itself
    v.setText(5, v.text(5) == "Personal" ? u"Personal" : u"General");
}

void adjustTransaction(const WorkbookRow& row, ValueRows& v)
{
    if (const auto date = CellReaders::dateOfDateCell(row, 3))
        v.setText(3, *date); // a spreadsheet date, with or without time of day, is stored as its day
}

struct SheetRules {
    QString sheet;
    QList<int> keys;
    void (*adjust)(const WorkbookRow& row, ValueRows& values) = nullptr;
    QString (*writeSql)() = nullptr;
};

const SheetRules& rulesOf(const QString& sheet)
{
    static const QList<SheetRules> all{
        {BackupLayout::accountHeads, {0, 1}, adjustAccountHead},
        {BackupLayout::regions, {0, 1}},
        {BackupLayout::relationships, {0, 1}},
        {BackupLayout::donors, {0, 1, 2}},
        {BackupLayout::transactions, {0, 1, 3}, adjustTransaction},
        // A merge never makes a receipt look printed fewer times, or first printed later.
        {BackupLayout::receipts, {0, 1}, nullptr, ReceiptLog::putSql},
    };
    for (const SheetRules& r : all)
        if (r.sheet == sheet)
            return r;
    Q_UNREACHABLE();
}

// Inserts the row, or sets every column of the row with the same id.
QString upsertSql(const schema::Table& table)
{
    const QStringList columns = table.columnNames();
    QStringList updates;
    for (const QString& c : columns)
        if (c != QLatin1String("id"))
            updates << c + QStringLiteral(" = excluded.") + c;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(id) DO UPDATE SET %4")
        .arg(QLatin1String(table.name), columns.join(QStringLiteral(", ")),
             QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")), updates.join(QStringLiteral(", ")));
}

constexpr qsizetype batchRows = 256;

} // namespace

BackupRows::BackupRows(const QString& sheet) : m_sheet(BackupLayout::sheet(sheet)), m_names(m_sheet.table.columnNames())
{
    for (const schema::Column& c : m_sheet.table.columns) {
        if (qstrcmp(c.sqlType, "INTEGER") == 0)
            m_kinds << (c.nullable ? Kind::OptionalWhole : Kind::Whole);
        else if (qstrcmp(c.sqlType, "REAL") == 0)
            m_kinds << Kind::Real;
        else
            m_kinds << (c.nullable ? Kind::OptionalText : Kind::Text);
    }
    const SheetRules& rules = rulesOf(sheet);
    m_keys = rules.keys;
    m_adjust = rules.adjust;
    m_writeSql = rules.writeSql;
}

BackupRows::Batch BackupRows::makeBatch() const
{
    Batch batch{ValueRows(int(m_kinds.size())), {}};
    batch.rows.reserve(batchRows);
    return batch;
}

void BackupRows::addValues(const WorkbookRow& row, ValueRows& values) const
{
    for (int i = 0; i < m_kinds.size(); ++i) {
        const Kind kind = m_kinds[i];
        switch (kind) {
        case Kind::Whole:
        case Kind::OptionalWhole:
            if (const std::optional<qint64> n = CellReaders::wholeNumber(row, i, m_names[i]))
                values.addInteger(*n);
            else if (kind == Kind::OptionalWhole)
                values.addNull();
            else
                values.addInteger(0);
            break;
        case Kind::Real:
            values.addReal(CellReaders::real(row, i).value_or(0));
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
    }
}

bool BackupRows::hasKeys(const ValueRows& values) const
{
    for (int k : m_keys) {
        if (values.isNull(k))
            return false;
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
    try {
        batch.values.startRow();
        addValues(row, batch.values);
        if (!hasKeys(batch.values)) {
            batch.values.dropRow();
            return false;
        }
        if (m_adjust)
            m_adjust(row, batch.values);
        batch.rows.append({row.index, batch.values.size() - 1, std::nullopt});
    } catch (const std::exception& e) {
        batch.values.dropRow();
        batch.rows.append({row.index, -1, QString::fromUtf8(e.what())});
    }
    return batch.rows.size() >= batchRows;
}

QString BackupRows::writeSql() const { return m_writeSql ? m_writeSql() : upsertSql(m_sheet.table); }

quint64 BackupRows::statementKey() const
{
    // One statement per table, prepared once; the key is apart from the typed tables' keys.
    return (quint64(1) << 63) | quint64(schema::allTables().indexOf(&m_sheet.table));
}
