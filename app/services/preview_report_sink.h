#pragma once

#include "report_sink.h"

// The screens' sink: pushes "PdfPreviewScreen" on the root navigator with the
// report's path and base name. The files are kept until the program ends, so
// a preview never loses the file it shows.
class PreviewReportSink : public ReportSink {
public:
    QCoro::Task<> deliver(ReportFile report) override;
};
