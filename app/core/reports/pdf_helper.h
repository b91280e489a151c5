#pragma once

#include "database/database.h"
#include "pdf/report_document.h"
#include "pdf/report_fonts.h"
#include "reports/report_palette.h"
#include "seams/report_sink.h"

#include <functional>
#include <optional>
#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QStringList>

struct GlobalSettings;

// The building blocks every report is made of, so all reports look alike.
// Sizes are points; widths are integer weights; `index` is a row's number
// for shading (even rows zebra, odd rows white).
//
// A generator reads in one database job, renders after it and hands the result on:
//   AppFonts::loadReportFonts();
//   co_await PdfHelper::savePdf(db, baseName, output, [=](AppDatabase& d) -> std::optional<ReportDocument> {
//       ... read with d, build the document from the blocks below ...
//   });
// The document's body must not use `d`: it runs after the job, off the worker.
class PdfHelper {
public:
    using Align = report::Align;
    using BlockList = report::BlockList;
    using RowBlock = report::RowBlock;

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
                                  QDate printDate);
    static RowBlock tableHeader(const QStringList& labels, const QList<int>& widths, const QList<Align>& aligns = {});
    static RowBlock dataRow(const QStringList& cells, int index, const QList<int>& widths, const RowOptions& options);
    static RowBlock dataRow(const QStringList& cells, int index, const QList<int>& widths);
    static QColor rowColor(int index);
    static RowBlock grandTotalRow(const QStringList& cells, const QList<int>& widths); // bold white on teal
    static RowBlock subtotalRow(const QStringList& cells, const QList<int>& widths);   // bold teal on pale teal
    static BlockList sectionTitle(const QString& text);                                // 12 pt, centred, 8 pt around
    static report::BoxBlock groupHeader(const QString& text);                          // pale-teal box as wide as the text
    static RowBlock band(const QString& text);                                         // full-width pale-teal band, centred 10 pt
    // The income / balance / expense box; the figures come formatted.
    static BlockList summaryBox(const QString& balance, const QString& expense, const QString& income);

    // "Period: {start} to {end}" in the organisation's date pattern.
    static QString periodLabel(const GlobalSettings& settings);
    static QString printDate(QDate date); // 05-Jan-2026
    static QString fileDate(QDate date);  // 20260105
    static QString datedName(const QString& prefix, QDate today); // "{prefix}_20260105", a report's file name

    using Build = std::function<std::optional<report::ReportDocument>(AppDatabase&)>;
    // Runs `build` in one job of `db` (readDocument), renders its document to
    // a PDF on another thread while the worker takes other jobs, then hands
    // the file to the sink. `build` returns nothing to stop quietly (no
    // report); the result says whether a report reached the user (the sink
    // may drop it). Layout and query failures propagate.
    static QCoro::Task<bool> savePdf(Database& db, QString baseName, ReportOutput output, Build build);
    // The frame of a report generator: the fonts, then savePdf. Generators
    // return this task straight away rather than awaiting it, so no temporary
    // lives across a suspension (GCC 12 destroys such temporaries twice).
    static QCoro::Task<> produce(Database& db, QString baseName, ReportOutput output, Build build);

    // The reading half, on the database worker: every select of `build` in
    // one read transaction, so the report shows one moment of the books;
    // meanwhile a small page cache, and sorts that spill to a temporary file.
    static std::optional<report::ReportDocument> readDocument(AppDatabase& d, const Build& build);
    // The drawing half, on any thread: the document into a new report file.
    static ReportFile renderFile(const report::ReportDocument& doc, const QString& baseName);

private:
    static report::Cell summaryCell(const QString& caption, const QString& value, const QColor& color, bool large = false);
    static report::Cell summaryDivider();
};
