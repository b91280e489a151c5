#include "backup/backup_workbook_writer.h"

#include "backup/backup_layout.h"
#include "backup/exact_numbers.h"
#include "backup/write_failure.h"

#include <cerrno>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>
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

    void text(lxw_row_t row, lxw_col_t col, const QString& value)
    {
        if (value.isEmpty()) {
            // libxlsxwriter drops empty strings; an unstyled blank cell keeps the column present.
            check(worksheet_write_blank(m_sheet, row, col, m_blank));
            return;
        }
        const QByteArray utf8 = escapeLiteralEscapes(value).toUtf8();
        check(worksheet_write_string(m_sheet, row, col, utf8.constData(), nullptr));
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

// Writes one table's records as the sheet of its layout: each column by its
// type in the schema (numbers as number cells, text and nulls as text
// cells), after the sheet's own rule, if it has one, has adjusted the fields.
template <typename Record>
void writeSheet(BackupWriter& book, const QString& name, const QList<Record>& records,
                void (*adjust)(FieldList& fields) = nullptr)
{
    const BackupLayout::Sheet& layout = BackupLayout::sheet(name);
    const QList<schema::Column>& columns = layout.table.columns;
    QList<bool> numeric;
    for (const schema::Column& c : columns)
        numeric << (qstrcmp(c.sqlType, "TEXT") != 0);
    SheetWriter s = book.sheet(name, layout.header());
    lxw_row_t r = 1;
    for (const Record& record : records) {
        FieldList fields = record.toMap();
        if (adjust)
            adjust(fields);
        for (lxw_col_t c = 0; c < lxw_col_t(columns.size()); ++c) {
            const QVariant& value = fields[c].second;
            if (numeric[c] && !value.isNull())
                s.number(r, c, value.toDouble());
            else
                s.text(r, c, value.toString());
        }
        ++r;
    }
}

void parentHeadOrName(FieldList& fields)
{
    if (fields[4].second.toString().isEmpty())
        fields[4].second = fields[1].second;
}

} // namespace

namespace BackupWorkbookWriter {

void write(const BackupTables& tables, const QString& filePath)
{
    BackupWriter book(filePath);
    writeSheet(book, BackupLayout::accountHeads, tables.accountHeads, parentHeadOrName);
    writeSheet(book, BackupLayout::regions, tables.regions);
    writeSheet(book, BackupLayout::relationships, tables.relationships);
    writeSheet(book, BackupLayout::donors, tables.donors);
    writeSheet(book, BackupLayout::transactions, tables.transactions);
    writeSheet(book, BackupLayout::receipts, tables.receipts);
    writeSheet(book, BackupLayout::headNatures, tables.headNatures);
    book.close();
}

} // namespace BackupWorkbookWriter
