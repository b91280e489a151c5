#pragma once

#include "pdf/report_file.h"

#include <functional>
#include <optional>
#include <QCoroTask>

class Clock;

// What is done with a copy of a counted report as it leaves the program
// (written, saved, shared): true when it left, false when it was dropped.
// A failure is thrown.
using HandOver = std::function<QCoro::Task<bool>(ReportFile)>;
// Makes a copy of a counted report, counts it and hands it over; a copy
// that does not leave is not counted. False when there is nothing to print.
using IssueCopy = std::function<QCoro::Task<bool>(HandOver)>;
// The report as it would read now, without counting it; nothing when there is nothing to print.
using PreviewCopy = std::function<QCoro::Task<std::optional<ReportFile>>()>;

// What happens to a finished report: the screens push the preview, the
// command line writes the file it was given, tests keep it.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    // Returns once the report is handed over (the preview does not wait to be
    // closed): true when it reached the user (shown or written), false when it
    // was dropped because nobody is there to see it any more.
    virtual QCoro::Task<bool> deliver(ReportFile report) = 0;
    // A report whose copies are counted as they leave the program (receipts:
    // one original, then duplicates). A sink that shows reports before they
    // leave shows `preview` and keeps `issue` for when the user saves or
    // shares; by default a copy is issued at once and delivered. True when
    // something was delivered.
    virtual QCoro::Task<bool> deliverCounted(PreviewCopy preview, IssueCopy issue);
};

// What a generator needs besides its data: where the report goes, and the
// clock for the print date and the date in the file name.
struct ReportOutput {
    ReportSink& sink;
    const Clock& clock;
};
