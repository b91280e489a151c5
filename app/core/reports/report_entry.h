#pragma once

#include "pdf/report_document.h"
#include "reports/report_texts.h"
#include "seams/report_sink.h"
#include "settings/global_settings.h"

#include <functional>
#include <optional>
#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QStringList>

class AppDatabase;
class Database;

// What a report is: one entry of the registry (report_registry.h). Its name
// is the command line's `report NAME` and the key the screens start it by;
// the entry says what the command line takes, where a screen offers it (its
// button, and how the screen asks for its parameters), what its file is
// called, and how its document is built. The command line, the two reports
// screens and the receipt row actions all go the same way: find the entry,
// fill ReportArgs, generateReport().
//
// Adding a report: write its builder and its entry in its family's file (a
// new family's file also joins CMakeLists.txt), then list the entry in
// report_registry.cpp; `report --list` and its screen section show it in that
// order. A report without parameters needs no more than
//   return {.name = QStringLiteral("cashbook-date"),
//           .screen = {.title = QT_TRANSLATE_NOOP("Report", "Cash Book – Date Order"), .icon = QStringLiteral("calendar_today")},
//           .baseName = [](const ReportArgs&, QDate today) { return PdfHelper::datedName(…, today); },
//           .build = [](AppDatabase& d, const ReportArgs&, const GlobalSettings& s, QDate today)
//               -> std::optional<BuiltReport> { return cashBookDateOrder(d, s, today); }};
// A report's texts are in the language of its arguments: a builder takes
// `args.texts()` and marks what it prints (report_texts.h).
// A new kind of parameter is a member of ReportArgs, read by the entry's
// commandLine.read and asked for by a screen's dialog (ReportAsk).

// Every parameter any report takes; each report reads those it names.
struct ReportArgs {
    qint64 donorCode = 0;              // donor-statement; giving-statements (0: every donor)
    QString voucherId;                 // receipt, payment-voucher
    std::optional<QString> regionCode; // region-head-ledger; members-list, dues, dues-comprehensive (none: all regions)
    QString headId;                    // region-head-ledger, dues
    QStringList headIds;               // dues-comprehensive, in the order chosen
    bool byHead = false;               // receipt-register: each head's own gaps, not those of one series
    ReportLanguage language = ReportLanguage::English; // every report; the screens' choice, never the command line's

    ReportTexts texts() const { return ReportTexts(language); }
};

// A document, with the name of its file when that follows what was read
// (a receipt is named after its number), and for a counted copy how to take
// its count back when it never left the program.
struct BuiltReport {
    BuiltReport(report::ReportDocument doc) : document(std::move(doc)) {} // NOLINT: a plain document converts
    report::ReportDocument document;
    QString baseName;                      // empty: the entry's baseName
    std::function<void(AppDatabase&)> takeBack; // in a database job; may be empty
};

// A counted copy read from a private copy of the books and not counted yet.
struct PendingCopy {
    // In one write of the books: counts the copy at `issuedAt` and gives it,
    // or nothing (counting nothing) when the books no longer hold what it
    // shows. `current`: nothing was committed since the private copy, so the
    // books hold exactly what it held.
    std::function<std::optional<BuiltReport>(AppDatabase& books, bool current, const QDateTime& issuedAt)> count;
};

// How a screen gets a report's parameters before it starts it.
enum class ReportAsk {
    Nothing,            // starts at once
    DonorCode,          // the donor code dialog
    RegionAndDonorHead, // a region, then a head that a donor of the region has vouchers on
    Region,             // a region or all regions
    RegionAndHead,      // a region or all, and one "Personal" head
    RegionAndHeads,     // a region or all, and two to six "Personal" heads
    Voucher,            // the voucher of a list row
};

// Where the screens offer a report.
enum class ReportSection {
    Standard,   // the reports screen's menu
    Receipts,   // the reports screen's receipts section
    Statements, // the reports screen's statements for the auditor
    Advanced,   // the advanced reports screen
    VoucherRow, // a voucher row's own action (home list, vouchers screen): no menu button
};

// A command-line argument that cannot be used. Usage: the arguments do not
// fit (the command line shows the usage line); Invalid: a value is malformed
// or ambiguous; Unknown: a value names nothing.
struct ReportArgumentError {
    enum Fault { Usage, Invalid, Unknown };
    Fault fault;
    QString message; // empty for Usage
};

struct ReportEntry {
    QString name; // "summary-alpha"

    struct CommandLine {
        QStringList args; // for the usage line: "X" required, "[X]" optional, "[X…]" any number more
        // The arguments as typed → ReportArgs; throws ReportArgumentError. Empty: the report takes none.
        std::function<ReportArgs(Database&, const QStringList& args)> read;
        // What a report that produced nothing means, given the arguments as typed. Empty: "The report produced nothing."
        std::function<QString(Database&, const QStringList& args)> nothing;
    } commandLine;

    struct Screen {
        ReportSection section = ReportSection::Standard;
        QString title; // the menu button, untranslated: "Summary of Accounts (Alphabetical)"
        QString icon;  // its Material icon: "sort_by_alpha"
        ReportAsk ask = ReportAsk::Nothing;
        // The snack when the report produced nothing; empty function or text: none.
        std::function<QString(const ReportArgs&)> nothing;
    } screen;

    // The file name without ".pdf": "Summary_Alpha_20260105".
    std::function<QString(const ReportArgs&, QDate today)> baseName;
    // Reads in one database job and returns the document, whose body must not
    // touch `d` (it runs after the job, off the worker). Nothing: a quiet stop
    // (an unknown donor, region or head): no report.
    std::function<std::optional<BuiltReport>(AppDatabase& d, const ReportArgs&, const GlobalSettings&, QDate today)>
        build;
    // Counted reports only (receipts: one original, then duplicates): the
    // copy that leaves the program, built inside a write that counts it at
    // `issuedAt`. `build` then makes the copy as it reads now, for the
    // preview, counting nothing. The screens show that and issue a copy when
    // the user saves or shares; the command line issues one at once.
    std::function<std::optional<BuiltReport>(AppDatabase& d, const ReportArgs&, const GlobalSettings&, QDate today,
                                             const QDateTime& issuedAt)>
        issue;
    // The same copy in two steps, so that saves need not wait while it is
    // read: read from a private copy of the books (nothing: a quiet stop),
    // then counted in one short write of the books (PendingCopy). Empty:
    // `issue` alone.
    std::function<std::optional<PendingCopy>(AppDatabase& copy, const ReportArgs&, const GlobalSettings&, QDate today)>
        prepareIssue;
};

// A text that does not depend on the arguments, for the `nothing` members.
// The screens' texts are marked QT_TRANSLATE_NOOP("Report", …) and shown
// in the interface's language, as are the menu titles; the command line's stay English.
std::function<QString(Database&, const QStringList&)> cliSays(QString text);
std::function<QString(const ReportArgs&)> screenSays(const char* text);

// The report frame: the fonts, `build` in one job of `db`, the rendering off
// the worker, then the sink (output.sink); a counted report goes to the sink
// as a preview and a way to issue copies. Nothing reaches the sink on a
// quiet stop. Failures (queries, layout) propagate.
QCoro::Task<> generateReport(ReportEntry entry, Database& db, ReportArgs args, GlobalSettings settings, ReportOutput output);
