#pragma once

#include "seams/report_sink.h"

#include <optional>

class PageNavigator;

// The preview page of a finished report: "PdfPreviewScreen" is pushed with
// the report's path and base name, and the file is held until the page takes
// it (PdfPreviewScreenState), so it lives exactly as long as the preview.
// A counted report (a receipt) comes with how to issue the copy that is
// saved or shared: what is previewed is not handed out.
namespace ReportPreview {

struct Held {
    ReportFile file;
    IssueCopy issue; // empty: the previewed file is what is saved
};

void open(PageNavigator& navigator, ReportFile report, IssueCopy issue = {});
// The held report of that path, no longer held here.
std::optional<Held> take(const QString& path);

} // namespace ReportPreview

// A sink that opens each report in the preview at once (the screenshot tool);
// screens keep the report first and open it only while they are on top.
class PreviewReportSink : public ReportSink {
public:
    explicit PreviewReportSink(PageNavigator& navigator) : m_navigator(navigator) {}
    QCoro::Task<bool> deliver(ReportFile report) override;
    QCoro::Task<bool> deliverCounted(PreviewCopy preview, IssueCopy issue) override;

private:
    PageNavigator& m_navigator;
};
