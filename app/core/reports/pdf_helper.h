#pragma once

#include "database/database.h"
#include "pdf/report_document.h"
#include "pdf/report_fonts.h"
#include "reports/report_palette.h"
#include "reports/report_texts.h"
#include "seams/report_sink.h"

#include <functional>
#include <future>
#include <optional>
#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QStringList>

struct GlobalSettings;

// The building blocks every report is made of, so all reports look alike.
// Sizes are points; widths are integer weights; `index` is a row's number
// for shading (even rows zebra, odd rows white). A report's builder
// (ReportEntry::build, report_entry.h) makes its document from them:
//   ReportDocument doc;
//   doc.header = [=](int) { return PdfHelper::reportHeader(s.orgName, PdfHelper::periodLabel(s, texts), title, today,
//   texts); }; doc.body = [=](BlockSink& out) { out.add(PdfHelper::dataRow(cells, i, widths)); };
// generateReport() reads, renders and delivers it through savePdf below.
class PdfHelper {
public:
    using Align = report::Align;
    using BlockList = report::BlockList;
    using RowBlock = report::RowBlock;

    // A table's columns: integer weights, and the least width in points a
    // column needs (an amount column: its widest amount), which it takes from
    // the others before its amounts would shrink.
    struct Columns {
        QList<int> weights;
        QList<qreal> least; // missing entries: none

        Columns(QList<int> w) : weights(std::move(w)) {}
        Columns(std::initializer_list<int> w) : weights(w) {}
        int weight(qsizetype i) const { return i < weights.size() ? weights[i] : 1; }
        qreal leastWidth(qsizetype i) const { return i < least.size() ? least[i] : 0; }
        // The columns [from, to) as one (a total's label over the columns before the amounts).
        Columns merged(qsizetype from, qsizetype to) const;
        // A translated report's columns each at least as wide as the longest
        // word of its heading, so that a heading wraps between words, never
        // inside one: a narrow column was sized for its English heading, which
        // keeps the widths it had.
        Columns fitting(const QStringList& headings, const ReportTexts& texts) const;
    };
    // The columns with the given ones wide enough for `widestAmount` in the
    // bold of total rows, padding included.
    static Columns amountColumns(QList<int> weights, const QList<qsizetype>& amounts, const QString& widestAmount);
    // What a report may print at most: every amount it prints is a sum of
    // some of its vouchers, signed, so none is wider than this text of the
    // sum of their sizes (`magnitude`), with a minus.
    static QString widestAmount(const GlobalSettings& s, double magnitude);

    struct RowOptions {
        QList<Align> aligns;                   // missing entries: last cell right, others left
        std::optional<QColor> bgColor;         // default: rowColor(index)
        bool bold = false;
        QList<QColor> cellColors;              // an invalid QColor counts as no entry
        std::optional<QColor> textColor;       // default: ink

        // Only the alignments given; everything else as by default.
        static RowOptions aligned(QList<Align> aligns)
        {
            RowOptions options;
            options.aligns = std::move(aligns);
            return options;
        }
    };

    // Organisation name, title, period line, print date and a teal rule.
    static BlockList reportHeader(const QString& orgName, const QString& periodLine, const QString& title,
                                  QDate printDate, const ReportTexts& texts);
    static RowBlock tableHeader(const QStringList& labels, const Columns& widths, const QList<Align>& aligns = {});
    static RowBlock dataRow(const QStringList& cells, int index, const Columns& widths, const RowOptions& options);
    static RowBlock dataRow(const QStringList& cells, int index, const Columns& widths);
    static QColor rowColor(int index);
    static RowBlock grandTotalRow(const QStringList& cells, const Columns& widths); // bold white on teal
    static RowBlock subtotalRow(const QStringList& cells, const Columns& widths);   // bold teal on pale teal
    static BlockList sectionTitle(const QString& text);                                // 12 pt, centred, 8 pt around
    static report::BoxBlock groupHeader(const QString& text);                          // pale-teal box as wide as the text
    static RowBlock band(const QString& text);                                         // full-width pale-teal band, centred 10 pt
    // The income / balance / expense box; the figures come formatted.
    static BlockList summaryBox(const QString& balance, const QString& expense, const QString& income,
                                const ReportTexts& texts);

    // "(continued)" over the rest of a row that goes on from the page before,
    // for reports whose page header has no column headings.
    static report::TextBlock continuedNote(const ReportTexts& texts);

    // "Period: {start} to {end}" in the organisation's date pattern.
    static QString periodLabel(const GlobalSettings& settings, const ReportTexts& texts);
    static QString printDate(QDate date); // 05-Jan-2026
    static QString fileDate(QDate date);  // 20260105
    static QString datedName(const QString& prefix, QDate today); // "{prefix}_20260105", a report's file name

    using Build = std::function<std::optional<report::ReportDocument>(AppDatabase&)>;
    // Runs `build` (readAside), renders its document to
    // a PDF on another thread while the worker takes other jobs, then hands
    // the file to the sink. `build` returns nothing to stop quietly (no
    // report); the result says whether a report reached the user (the sink
    // may drop it). Layout and query failures propagate.
    static QCoro::Task<bool> savePdf(Database& db, QString baseName, ReportOutput output, Build build);
    // The reading half: `build` reads a copy of the books made in one short
    // job of `db` (ReadingCopy), on another thread, so saves neither queue
    // behind the report's reading nor wait for its lock; the books
    // themselves in that job when no copy can be made.
    static QCoro::Task<std::optional<report::ReportDocument>> readAside(Database& db, Build build);
    // Reading in place, on the database worker: every select of `build` in
    // one read transaction, so the report shows one moment of the books;
    // meanwhile a small page cache, and sorts that spill to a temporary file.
    static std::optional<report::ReportDocument> readDocument(AppDatabase& d, const Build& build);
    // Inside a report's `build`: runs `read` on another thread with a
    // connection of its own to unshared books (AppDatabase::isUnshared), read
    // as readDocument reads, so two long reads of the same books overlap;
    // otherwise runs it at once on `d`. Wait on the result before using what
    // `read` fills in.
    static std::future<void> readBeside(AppDatabase& d, std::function<void(AppDatabase&)> read);
    // The drawing half, on any thread: the document into a new report file.
    static ReportFile renderFile(const report::ReportDocument& doc, const QString& baseName);

private:
    static report::Cell summaryCell(const QString& caption, const QString& value, const QColor& color, bool large = false);
    static report::Cell summaryDivider();
};
