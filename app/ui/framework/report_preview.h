#pragma once

#include "seams/report_sink.h"

#include <optional>
#include <utility>
#include <QObject>

class PageNavigator;

// A finished report on its way to the preview page. The navigator push
// carries it ("report"); the page's state takes the file out as the page is
// made, so the file lives exactly as long as the preview. Whatever no page
// took goes when the push returns. A counted report (a receipt) comes with
// how to issue the copy that is saved or shared: what is previewed is not
// handed out.
class ReportHandOver : public QObject {
    Q_OBJECT
public:
    explicit ReportHandOver(ReportFile file, QObject* parent = nullptr) : ReportHandOver(std::move(file), {}, parent) {}
    ReportHandOver(ReportFile file, IssueCopy issue, QObject* parent = nullptr);
    // The file, no longer held here; nothing once taken.
    std::optional<ReportFile> take();
    // How to issue a counted report's copy, no longer held here; empty for other reports.
    IssueCopy takeIssue() { return std::exchange(m_issue, {}); }

private:
    std::optional<ReportFile> m_file;
    IssueCopy m_issue;
};

namespace ReportPreview {

// Pushes "PdfPreviewScreen" with the report and its base name.
void open(PageNavigator& navigator, ReportFile report, IssueCopy issue = {});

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
