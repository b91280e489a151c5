#include "ui/framework/report_preview.h"

#include "seams/page_navigator.h"

#include <QHash>

namespace {

QHash<QString, ReportFile>& held()
{
    static QHash<QString, ReportFile> files;
    return files;
}

} // namespace

void ReportPreview::open(PageNavigator& navigator, ReportFile report)
{
    held().insert(report.path(), report);
    navigator.push(QStringLiteral("PdfPreviewScreen"),
                   {{QStringLiteral("reportPath"), report.path()}, {QStringLiteral("baseName"), report.baseName()}});
}

std::optional<ReportFile> ReportPreview::take(const QString& path)
{
    auto it = held().find(path);
    if (it == held().end())
        return std::nullopt;
    ReportFile file = *it;
    held().erase(it);
    return file;
}

QCoro::Task<bool> PreviewReportSink::deliver(ReportFile report)
{
    ReportPreview::open(m_navigator, std::move(report));
    co_return true;
}
