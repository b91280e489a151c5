#pragma once

#include "pdf/report_file.h"

#include <QCoroTask>

class Clock;

// What happens to a finished report: the screens push the preview, the
// command line writes the file it was given, tests keep it.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    // Returns once the report is handed over (the preview does not wait to be
    // closed): true when it reached the user (shown or written), false when it
    // was dropped because nobody is there to see it any more.
    virtual QCoro::Task<bool> deliver(ReportFile report) = 0;
};

// What a generator needs besides its data: where the report goes, and the
// clock for the print date and the date in the file name.
struct ReportOutput {
    ReportSink& sink;
    const Clock& clock;
};
