/*
 * Builds the blocks that reports share and carries a report from the books to a finished file. The
 * table rows take their weights and least widths from Columns, so headings, data and totals line
 * up when the caller passes matching columns to each. savePdf runs the whole path: readAside gets
 * the document, renderFile draws it on another thread, and the sink receives the file. Whether the
 * books are read from a copy or in place, readDocument wraps the build in one read transaction.
 */
#include "reports/pdf_helper.h"

#include "base/off_thread.h"
#include "database/reading_copy.h"
#include "pdf/report_fonts.h"
#include "pdf/report_renderer.h"
#include "pdf/text_shaper.h"
#include "settings/global_settings.h"

#include <QFile>
#include <cmath>
#include <QLocale>

using namespace report;

namespace {

// In points, on each side of a table cell. fitting() and amountColumns() add it twice to a text's
// width, so the rows must pad with this same value or the measured text no longer fits.
constexpr qreal cellPadding = 6;

Cell textCell(const QString& text, const TextStyle& style, Align align, int weight, Padding padding, qreal minWidth = 0)
{
    Cell c;
    c.weight = weight;
    c.minWidth = minWidth;
    c.padding = padding;
    c.paragraphs.reserve(1);
    c.paragraphs.emplaceBack(Paragraph{text, style, align, 0});
    return c;
}

TextBlock line(const QString& text, const TextStyle& style, Align align) { return TextBlock{Paragraph{text, style, align, 0}}; }

// Of three cells, 0 and 1 go left and 2 goes right. A row's only cell is also its last, so it goes
// right.
Align defaultAlign(qsizetype i, qsizetype count) { return i == count - 1 ? Align::Right : Align::Left; }

} // namespace

BlockList PdfHelper::reportHeader(const QString& orgName, const QString& periodLine, const QString& title, QDate date,
                                  const ReportTexts& texts)
{
    return {
        line(orgName, pdfStyle(palette::teal, 14, true), Align::Center),
        SpaceBlock{4},
        line(title, pdfStyle(palette::ink, 13, true), Align::Center),
        SpaceBlock{2},
        line(periodLine, pdfStyle(palette::grey, 10), Align::Center),
        SpaceBlock{2},
        line(texts(QT_TRANSLATE_NOOP("Report", "Print Date: ")) + printDate(date), pdfStyle(palette::grey, 9),
             Align::Right),
        RuleBlock{palette::teal, 1.5},
        SpaceBlock{6},
    };
}

// Adds up the weights in the range and copies the other columns: weights 2, 5, 3 merged over (0,
// 2) become 7, 3. `from` must not be negative, because the first pass has to append a column
// before a later one can add to it.
PdfHelper::Columns PdfHelper::Columns::merged(qsizetype from, qsizetype to) const
{
    Columns columns{QList<int>{}};
    // Runs on to `to` even past the given weights; a column without a weight counts as 1.
    for (qsizetype i = 0; i < std::max(to, weights.size()); ++i) {
        if (i > from && i < to) {
            columns.weights.last() += weight(i);
            continue;
        }
        columns.weights << weight(i);
        // The joined column gets no least width, and those of the columns it takes in are dropped.
        // The columns outside the range keep theirs.
        columns.least << (i == from ? 0 : leastWidth(i));
    }
    return columns;
}

PdfHelper::Columns PdfHelper::Columns::fitting(const QStringList& headings, const ReportTexts& texts) const
{
    Columns columns = *this;
    if (texts.language() == ReportLanguage::English)
        return columns;
    // Columns made from weights alone have an empty `least`, so it is lengthened before the loop
    // indexes it by heading.
    columns.least.resize(std::max(columns.least.size(), headings.size()), 0);
    const TextStyle style = pdfStyle(palette::white, 9, true); // tableHeader's
    for (qsizetype i = 0; i < headings.size(); ++i)
        for (const QString& word : headings[i].split(u' ', Qt::SkipEmptyParts))
            columns.least[i] = std::max(columns.least[i], textWidth(word, style) + 2 * cellPadding);
    return columns;
}

PdfHelper::Columns PdfHelper::amountColumns(QList<int> weights, const QList<qsizetype>& amounts, const QString& widestAmount)
{
    Columns columns(std::move(weights));
    const qreal width = textWidth(widestAmount, pdfStyle(palette::ink, 9, true)) + 2 * cellPadding;
    // Columns not named in `amounts` get 0, which means no least width. An index beyond the
    // weights is ignored.
    columns.least.resize(columns.weights.size(), 0);
    for (qsizetype i : amounts)
        if (i < columns.least.size())
            columns.least[i] = width;
    return columns;
}

// The sign of `magnitude` does not matter: 1500 and -1500 both format -1500, so the minus is
// always part of the measured text.
QString PdfHelper::widestAmount(const GlobalSettings& s, double magnitude) { return s.formatAmount(-std::fabs(magnitude)); }

RowBlock PdfHelper::tableHeader(const QStringList& labels, const Columns& widths, const QList<Align>& aligns)
{
    RowBlock row;
    row.background = palette::teal;
    // Ties the headings to the row after them, so they are not left alone at the foot of a page.
    row.keepWithNext = true;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const Align align = i < aligns.size() ? aligns[i] : defaultAlign(i, labels.size());
        row.cells << textCell(labels[i], pdfStyle(palette::white, 9, true), align, widths.weight(i),
                              Padding::symmetric(cellPadding, 5), widths.leastWidth(i));
    }
    return row;
}

RowBlock PdfHelper::dataRow(const QStringList& cells, int index, const Columns& widths, const RowOptions& o)
{
    RowBlock row;
    row.background = o.bgColor ? *o.bgColor : rowColor(index);
    row.cells.reserve(cells.size());
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // A valid colour for the cell wins over the row's textColor, which wins over ink. Lists
        // shorter than the row are allowed, hence the bounds checks here and for the alignment.
        QColor color = palette::ink;
        if (i < o.cellColors.size() && o.cellColors[i].isValid())
            color = o.cellColors[i];
        else if (o.textColor)
            color = *o.textColor;
        const Align align = i < o.aligns.size() ? o.aligns[i] : defaultAlign(i, cells.size());
        row.cells << textCell(cells[i], pdfStyle(color, 9, o.bold), align, widths.weight(i),
                              Padding::symmetric(cellPadding, 4), widths.leastWidth(i));
    }
    return row;
}

RowBlock PdfHelper::dataRow(const QStringList& cells, int index, const Columns& widths)
{
    return dataRow(cells, index, widths, RowOptions{});
}

QColor PdfHelper::rowColor(int index) { return index % 2 == 0 ? palette::zebra : palette::white; }

RowBlock PdfHelper::grandTotalRow(const QStringList& cells, const Columns& widths)
{
    // The braces fill RowOptions in the order of its fields, so reordering those changes this row
    // and the subtotal row. With a background given, index 0 has no effect on the shade.
    return dataRow(cells, 0, widths, RowOptions{{}, palette::teal, true, {}, palette::white});
}

RowBlock PdfHelper::subtotalRow(const QStringList& cells, const Columns& widths)
{
    return dataRow(cells, 0, widths, RowOptions{{}, palette::paleTeal, true, {}, palette::teal});
}

BlockList PdfHelper::sectionTitle(const QString& text)
{
    TextBlock title = line(text, pdfStyle(palette::ink, 12, true), Align::Center);
    title.keepWithNext = true;
    return {SpaceBlock{8}, title, SpaceBlock{8}};
}

BoxBlock PdfHelper::groupHeader(const QString& text)
{
    BoxBlock box;
    box.fill = palette::paleTeal;
    box.fitContent = true;
    box.keepWithNext = true;
    box.content.cells << textCell(text, pdfStyle(palette::teal, 9, true), Align::Left, 1, Padding::symmetric(6, 4));
    return box;
}

RowBlock PdfHelper::band(const QString& text)
{
    RowBlock row;
    row.background = palette::paleTeal;
    row.keepWithNext = true;
    row.cells << textCell(text, pdfStyle(palette::teal, 10, true), Align::Center, 1, Padding::symmetric(6, 5));
    return row;
}

Cell PdfHelper::summaryCell(const QString& caption, const QString& value, const QColor& color, bool large)
{
    Cell c;
    c.weight = 1;
    c.padding = Padding::symmetric(6, 8);
    c.paragraphs << Paragraph{caption, pdfStyle(palette::grey, 9), Align::Center, 0}
                 << Paragraph{value, pdfStyle(color, large ? 13 : 11, true), Align::Center, 2};
    return c;
}

// A cell used as a vertical line: it has no text to give it height, so minHeight does, and the
// fill makes it visible.
Cell PdfHelper::summaryDivider()
{
    Cell c;
    c.fixedWidth = 0.5;
    c.minHeight = 40;
    c.fill = palette::paleTeal;
    return c;
}

// The parameters come as balance, expense, income, but the box shows income, balance, expense. All
// are strings, so the compiler does not notice a swapped pair.
BlockList PdfHelper::summaryBox(const QString& balance, const QString& expense, const QString& income,
                                const ReportTexts& texts)
{
    BoxBlock box;
    box.borderColor = palette::teal;
    box.borderWidth = 0.5;
    box.radius = 4;
    box.content.cells << summaryCell(texts(QT_TRANSLATE_NOOP("Report", "Income")), income, palette::incomeGreen)
                      << summaryDivider()
                      << summaryCell(texts(QT_TRANSLATE_NOOP("Report", "Balance")), balance, palette::teal, true)
                      << summaryDivider()
                      << summaryCell(texts(QT_TRANSLATE_NOOP("Report", "Expense")), expense, palette::expenseRed);
    return {box, SpaceBlock{12}};
}

TextBlock PdfHelper::continuedNote(const ReportTexts& texts)
{
    return TextBlock{
        Paragraph{texts(QT_TRANSLATE_NOOP("Report", "(continued)")), pdfStyle(palette::grey, 8), Align::Left, 0}};
}

QString PdfHelper::periodLabel(const GlobalSettings& settings, const ReportTexts& texts)
{
    // Both dates go in through one arg() call, so a percent sign and digit inside the first could
    // not be taken for a place marker by the second.
    return texts(QT_TRANSLATE_NOOP("Report", "Period: %1 to %2"))
        .arg(settings.formatDateTime(settings.periodStart), settings.formatDateTime(settings.periodEnd));
}

QString PdfHelper::printDate(QDate date)
{
    // The locale is fixed, so the month's name stays English whatever the system's or the report's
    // language.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("dd-MMM-yyyy"));
}

QString PdfHelper::fileDate(QDate date) { return date.toString(QStringLiteral("yyyyMMdd")); }

namespace {

// While a report reads: a small page cache and sorts in a temporary file
// rather than memory, so reading costs the same memory however large the
// books. Restored afterwards.
class StreamingReads {
public:
    // The old values are read in the initialiser list, before the body overwrites them.
    explicit StreamingReads(AppDatabase& d)
        : m_d(d), m_cacheSize(d.scalar(QStringLiteral("PRAGMA cache_size")).toLongLong()),
          m_tempStore(d.scalar(QStringLiteral("PRAGMA temp_store")).toLongLong())
    {
        // SQLite reads a negative cache_size as KiB, so this is 4 MiB; a positive one counts
        // pages. The saved value is put back with its own sign.
        m_d.rawStatement(QStringLiteral("PRAGMA cache_size = -4096"));
        m_d.rawStatement(QStringLiteral("PRAGMA temp_store = FILE"));
    }
    ~StreamingReads()
    {
        try {
            m_d.rawStatement(QStringLiteral("PRAGMA cache_size = %1").arg(m_cacheSize));
            m_d.rawStatement(QStringLiteral("PRAGMA temp_store = %1").arg(m_tempStore));
        } catch (const std::exception& e) {
            // A destructor must not throw; the connection keeps the report's
            // smaller cache, which costs speed, not correctness.
            qWarning("The database cache settings were not restored: %s", e.what());
        }
    }
    // A copy would restore the settings when it went, while the other object's report might still
    // be reading.
    StreamingReads(const StreamingReads&) = delete;
    StreamingReads& operator=(const StreamingReads&) = delete;

private:
    AppDatabase& m_d;
    qint64 m_cacheSize;
    qint64 m_tempStore;
};

} // namespace

std::optional<ReportDocument> PdfHelper::readDocument(AppDatabase& d, const Build& build)
{
    // temp_store cannot change inside a transaction: set it first.
    std::optional<StreamingReads> streaming;
    // Inside a caller's transaction the settings stay as they are. Otherwise `streaming` outlives
    // the transaction below, so the old temp_store is restored only after that has ended.
    if (!d.inTransaction())
        streaming.emplace(d);
    return d.readTransaction([&] { return build(d); });
}

std::future<void> PdfHelper::readBeside(AppDatabase& d, std::function<void(AppDatabase&)> read)
{
    // Here `read` has finished before the function returns and the future is already fulfilled. An
    // exception from `read` leaves from this call, whereas in the threaded case it comes out of
    // the future's get().
    if (!d.isUnshared()) {
        std::promise<void> done;
        read(d);
        done.set_value();
        return done.get_future();
    }
    // The task owns the path and `read`, and does not touch `d`. Whatever `read` captures by
    // reference must live until the future is done. Dropping the future blocks until the task
    // ends, as std::async futures do.
    return std::async(std::launch::async, [path = d.path(), read = std::move(read)] {
        AppDatabase books(path);
        // Declared after the connection, so it is destroyed first and can still restore the
        // settings through it.
        StreamingReads streaming(books);
        books.readTransaction([&] { read(books); });
    });
}

QCoro::Task<std::optional<ReportDocument>> PdfHelper::readAside(Database& db, Build build)
{
    std::shared_ptr<ReadingCopy> copy = co_await db.run([](AppDatabase& d) { return ReadingCopy::make(d); });
    // Without a copy the build runs as a job of `db`. Only one of the two branches is taken, so
    // each may move `build`.
    if (!copy)
        co_return co_await db.run([build = std::move(build)](AppDatabase& d) { return readDocument(d, build); });
    co_return co_await offThread([copy = std::move(copy), build = std::move(build)]() mutable {
        // Declared outside the block so that it survives the connection. The copy is gone before
        // the document is drawn, so a build's header and body functions must hold their own data
        // and not refer to the AppDatabase they read from.
        std::optional<ReportDocument> doc;
        {
            AppDatabase books(copy->path());
            // Lets readBeside, called within the build, open a second connection to this copy.
            books.markUnshared();
            doc = readDocument(books, build);
        }
        copy.reset(); // closed first, then removed
        return doc;
    });
}

ReportFile PdfHelper::renderFile(const ReportDocument& doc, const QString& baseName)
{
    ReportFile file = ReportFile::create(baseName);
    QFile out(file.path());
    // The file is new and empty: opened without truncating it, since ext4
    // writes a file that was truncated to nothing out to the disk when it is
    // closed, and a save syncing meanwhile would wait for all of it.
    if (!out.open(QIODevice::ReadWrite))
        throw std::runtime_error(out.errorString().toStdString());
    ReportRenderer::render(doc, out, baseName);
    out.close();
    // Asked after close(), when the buffered bytes have been written too. An error throws, so a
    // file known to be incomplete does not reach the sink.
    if (out.error() != QFileDevice::NoError)
        throw std::runtime_error(out.errorString().toStdString());
    return file;
}

// The name, output and build are taken by value and live in the coroutine through its suspensions.
// `db` is a reference and must outlive the task.
QCoro::Task<bool> PdfHelper::savePdf(Database& db, QString baseName, ReportOutput output, Build build)
{
    std::optional<ReportDocument> doc = co_await readAside(db, std::move(build));
    // The build found nothing to report: no file is made and the sink is not called.
    if (!doc)
        co_return false;
    ReportFile report = co_await offThread([doc = std::move(*doc), baseName] { return renderFile(doc, baseName); });
    const bool reached = co_await output.sink.deliver(std::move(report));
    co_return reached;
}

QString PdfHelper::datedName(const QString& prefix, QDate today) { return prefix + QLatin1Char('_') + fileDate(today); }
