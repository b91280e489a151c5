#pragma once

#include "seams/report_sink.h"

#include <optional>

class PageNavigator;

// The preview page of a finished report: "PdfPreviewScreen" is pushed with
// the report's path and base name, and the file is held until the page takes
// it (PdfPreviewScreenState), so it lives exactly as long as the preview.
namespace ReportPreview {

void open(PageNavigator& navigator, ReportFile report);
// The held report of that path, no longer held here.
std::optional<ReportFile> take(const QString& path);

} // namespace ReportPreview

// A sink that opens each report in the preview at once (the screenshot tool);
// screens keep the report first and open it only while they are on top.
class PreviewReportSink : public ReportSink {
public:
    explicit PreviewReportSink(PageNavigator& navigator) : m_navigator(navigator) {}
    QCoro::Task<bool> deliver(ReportFile report) override;

private:
    PageNavigator& m_navigator;
};
