#pragma once

#include "report_sink.h"

#include <QList>

// Shows a finished report in the preview screen, pushed on the root navigator
// (Seams::navigator()) with the report's file and base name. The files stay
// until the program ends, so a preview never loses the file it shows.
class PreviewReportSink : public ReportSink {
public:
    static PreviewReportSink& instance();
    QCoro::Task<> deliver(ReportFile report) override;

private:
    QList<ReportFile> m_shown;
};
