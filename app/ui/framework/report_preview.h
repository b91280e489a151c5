#pragma once

#include "seams/report_sink.h"

#include <optional>
#include <QObject>

class PageNavigator;

// A finished report on its way to the preview page. The navigator push
// carries it ("report"); the page's state takes the file out as the page is
// made, so the file lives exactly as long as the preview. Whatever no page
// took goes when the push returns.
class ReportHandOver : public QObject {
    Q_OBJECT
public:
    explicit ReportHandOver(ReportFile file, QObject* parent = nullptr);
    // The file, no longer held here; nothing once taken.
    std::optional<ReportFile> take();

private:
    std::optional<ReportFile> m_file;
};

namespace ReportPreview {

// Pushes "PdfPreviewScreen" with the report and its base name.
void open(PageNavigator& navigator, ReportFile report);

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
