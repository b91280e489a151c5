#include "backup/backup_workbook_writer.h"

#include "backup/backup_layout.h"
#include "backup/exact_numbers.h"
#include "backup/write_failure.h"
#include "database/head_natures.h"
#include "database/sqlite_connection.h"
#include "database/streamed_read.h"

#include <cerrno>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>
#include <string_view>
#include <xlsxwriter.h>

namespace {

// libxlsxwriter writes control characters as _xHHHH_, which readers turn
// back into the character; text that itself looks like such an escape gets
// its underscore escaped (_x005F_), so it reads back as written.
QString escapeLiteralEscapes(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    static const QRegularExpression escape(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    return QString(text).replace(escape, QStringLiteral("_x005F_\\1"));
}

class SheetWriter {
public:
    SheetWriter(lxw_worksheet* sheet, lxw_format* blank, int index, ExactNumbers& exact)
        : m_sheet(sheet), m_blank(blank), m_index(index), m_exact(exact)
    {
    }

    // `utf8` as SQLite gives it: followed by a terminating zero.
    void text(lxw_row_t row, lxw_col_t col, std::string_view utf8)
    {
        if (utf8.empty()) {
            // libxlsxwriter drops empty strings; an unstyled blank cell keeps the column present.
            check(worksheet_write_blank(m_sheet, row, col, m_blank));
            return;
        }
        const QByteArrayView bytes(utf8.data(), qsizetype(utf8.size()));
        if (bytes.isValidUtf8() && !bytes.contains(QByteArrayView("_x"))) {
            check(worksheet_write_string(m_sheet, row, col, utf8.data(), nullptr));
            return;
        }
        // Text that looks like an escape, or bytes that are not UTF-8 (written as replacement characters).
        const QByteArray written = escapeLiteralEscapes(QString::fromUtf8(bytes)).toUtf8();
        check(worksheet_write_string(m_sheet, row, col, written.constData(), nullptr));
    }
    void number(lxw_row_t row, lxw_col_t col, double value)
    {
        check(worksheet_write_number(m_sheet, row, col, value, nullptr));
        if (std::optional<QByteArray> text = ExactNumbers::textNeeded(value))
            m_exact.note(m_index, (BackupLayout::columnLetter(int(col)) + QString::number(row + 1)).toLatin1(), std::move(*text));
    }

    void headerRow(const QStringList& header, lxw_format* style)
    {
        for (lxw_col_t col = 0; col < lxw_col_t(header.size()); ++col) {
            const QByteArray utf8 = header[col].toUtf8();
            check(worksheet_write_string(m_sheet, 0, col, utf8.constData(), style));
        }
    }

private:
    static void check(lxw_error e)
    {
        if (e != LXW_NO_ERROR)
            throw std::runtime_error(
                QCoreApplication::translate("BackupWorkbookWriter", "The workbook could not be built: %1")
                    .arg(QString::fromUtf8(lxw_strerror(e)))
                    .toStdString());
    }
    lxw_worksheet* m_sheet;
    lxw_format* m_blank;
    int m_index;
    ExactNumbers& m_exact;
};

class BackupWriter {
public:
    BackupWriter(const QString& filePath)
    {
        m_path = QFile::encodeName(filePath);
        m_tmpdir = QFile::encodeName(QFileInfo(filePath).absolutePath());
        lxw_workbook_options options{};
        options.constant_memory = 1; // rows go out as they are written; strings inline
        options.tmpdir = m_tmpdir.data();
        m_book = workbook_new_opt(m_path.constData(), &options);
        if (!m_book)
            throw std::runtime_error(
                QCoreApplication::translate("BackupWorkbookWriter", "The workbook could not be created.")
                    .toStdString());
        m_header = workbook_add_format(m_book);
        format_set_bold(m_header);
        format_set_pattern(m_header, LXW_PATTERN_SOLID);
        format_set_bg_color(m_header, 0x0F766E);
        format_set_font_color(m_header, 0xFFFFFF);
        m_blank = workbook_add_format(m_book);
    }
    ~BackupWriter()
    {
        if (m_book)
            workbook_close(m_book); // only after a failure: frees the memory, the file is thrown away
    }

    SheetWriter sheet(const QString& name, const QStringList& header)
    {
        const QByteArray utf8 = name.toUtf8();
        lxw_worksheet* ws = workbook_add_worksheet(m_book, utf8.constData());
        if (!ws)
            throw std::runtime_error(QCoreApplication::translate(
                "BackupWorkbookWriter", "The workbook could not be built: a sheet could not be added.")
                                         .toStdString());
        SheetWriter writer(ws, m_blank, m_sheets++, m_exact);
        writer.headerRow(header, m_header);
        return writer;
    }

    void close()
    {
        errno = 0;
        const lxw_error e = workbook_close(m_book);
        const int closeErrno = errno;
        m_book = nullptr;
        if (e == LXW_NO_ERROR) {
            if (!m_exact.isEmpty())
                m_exact.apply(QFile::decodeName(m_path));
            return;
        }
        const QString path = QFile::decodeName(m_path);
        throw std::runtime_error(
            WriteFailure::message(path, WriteFailure::reason(closeErrno, path, QString::fromUtf8(lxw_strerror(e))))
                .toStdString());
    }

private:
    WriteFailure::QuietStderr m_quiet; // libxlsxwriter's own error lines
    QByteArray m_path, m_tmpdir;
    lxw_workbook* m_book = nullptr;
    lxw_format* m_header = nullptr;
    lxw_format* m_blank = nullptr;
    int m_sheets = 0;
    ExactNumbers m_exact;
};

// What each sheet's rows are, in order: its table's columns in schema
// order. The heads and the first four tables keep their stored order, the
// vouchers go by date and then the order they were stored, the receipts
// log by voucher id; a head without a parent names itself as its own; the
// natures are the stored ones of existing heads, in the heads' order.
QString selectFor(const BackupLayout::Sheet& sheet)
{
    const QString columns = sheet.table.selectList();
    const QString table = QLatin1String(sheet.table.name);
    if (sheet.name == BackupLayout::accountHeads)
        return QStringLiteral("SELECT id, head_name, category, sequence, COALESCE(NULLIF(parent_head, ''), head_name),"
                              " head_type FROM account_heads ORDER BY rowid");
    if (sheet.name == BackupLayout::transactions)
        return QStringLiteral("SELECT %1 FROM transactions ORDER BY transaction_date, rowid").arg(columns);
    if (sheet.name == BackupLayout::receipts)
        return QStringLiteral("SELECT %1 FROM receipts ORDER BY id").arg(columns);
    if (sheet.name == BackupLayout::headNatures) {
        QStringList natures;
        for (const QString& n : HeadNatures::texts())
            natures << QLatin1Char('\'') + n + QLatin1Char('\''); // fixed texts without quotes
        return QStringLiteral("SELECT n.id, n.nature FROM account_heads h JOIN head_natures n ON n.id = h.id"
                              " WHERE n.nature IN (%1) ORDER BY h.rowid")
            .arg(natures.join(QStringLiteral(", ")));
    }
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, table);
}

// Writes one sheet straight from its select: each column by its type in
// the schema, read as the records read it (whole numbers as integers,
// amounts as reals, a null number in a column that allows none as 0), so
// numbers become number cells and text and nulls text cells.
void writeSheet(SqliteConnection& books, BackupWriter& book, const BackupLayout::Sheet& layout)
{
    enum class Kind { Text, Whole, Real };
    struct Column {
        Kind kind;
        bool nullable;
    };
    QList<Column> columns;
    for (const schema::Column& c : layout.table.columns)
        columns << Column{qstrcmp(c.sqlType, "TEXT") == 0   ? Kind::Text
                          : qstrcmp(c.sqlType, "REAL") == 0 ? Kind::Real
                                                             : Kind::Whole,
                          c.nullable};
    SheetWriter s = book.sheet(layout.name, layout.header());
    SqliteStatement select(books, selectFor(layout));
    for (lxw_row_t r = 1; select.step(); ++r) {
        for (lxw_col_t c = 0; c < lxw_col_t(columns.size()); ++c) {
            const Column& column = columns[c];
            if (column.kind == Kind::Text || (column.nullable && select.isNull(int(c))))
                s.text(r, c, select.utf8(int(c)));
            else if (column.kind == Kind::Real)
                s.number(r, c, select.real(int(c)));
            else
                s.number(r, c, double(select.integer(int(c))));
        }
    }
}

} // namespace

namespace BackupWorkbookWriter {

void write(AppDatabase& db, const QString& filePath)
{
    BackupWriter book(filePath);
    streamedRead(db, [&](SqliteConnection& books) {
        for (const BackupLayout::Sheet& sheet : BackupLayout::sheets())
            writeSheet(books, book, sheet);
    });
    book.close();
}

} // namespace BackupWorkbookWriter
