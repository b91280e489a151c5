#pragma once

#include "report_sink.h"

#include <optional>

// The screens' sink: pushes "PdfPreviewScreen" on the root navigator with the
// report's path and base name, and keeps the file until the preview takes it.
class PreviewReportSink : public ReportSink {
public:
    QCoro::Task<> deliver(ReportFile report) override;

    // The preview's side: the held report of that path, no longer held here.
    static std::optional<ReportFile> take(const QString& path);
};

// A desktop has no share sheet: the PDF is written under its own file name
// into a fresh temporary folder and opened with the system's PDF viewer.
// Throws with the reason when that fails.
void shareReport(const ReportFile& report);
