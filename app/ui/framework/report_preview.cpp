#include "ui/framework/report_preview.h"

#include "seams/page_navigator.h"

#include <QHash>

namespace {

QHash<QString, ReportPreview::Held>& held()
{
    static QHash<QString, ReportPreview::Held> files;
    return files;
}

} // namespace

void ReportPreview::open(PageNavigator& navigator, ReportFile report, IssueCopy issue)
{
    held().insert(report.path(), Held{report, std::move(issue)});
    navigator.push(QStringLiteral("PdfPreviewScreen"),
                   {{QStringLiteral("reportPath"), report.path()}, {QStringLiteral("baseName"), report.baseName()}});
}

std::optional<ReportPreview::Held> ReportPreview::take(const QString& path)
{
    auto it = held().find(path);
    if (it == held().end())
        return std::nullopt;
    Held report = std::move(*it);
    held().erase(it);
    return report;
}

QCoro::Task<bool> PreviewReportSink::deliver(ReportFile report)
{
    ReportPreview::open(m_navigator, std::move(report));
    co_return true;
}

QCoro::Task<bool> PreviewReportSink::deliverCounted(PreviewCopy preview, IssueCopy issue)
{
    std::optional<ReportFile> file = co_await preview();
    if (!file)
        co_return false;
    ReportPreview::open(m_navigator, std::move(*file), std::move(issue));
    co_return true;
}
