#include "ui/framework/report_preview.h"

#include "seams/page_navigator.h"

#include <QQmlEngine>
#include <utility>

ReportHandOver::ReportHandOver(ReportFile file, IssueCopy issue, QObject* parent)
    : QObject(parent), m_file(std::move(file)), m_issue(std::move(issue))
{
    // The push hands it through QML, which must never take it over.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

std::optional<ReportFile> ReportHandOver::take() { return std::exchange(m_file, std::nullopt); }

void ReportPreview::open(PageNavigator& navigator, ReportFile report, IssueCopy issue)
{
    const QString baseName = report.baseName();
    // The page is made during the push (StackView creates it at once), so
    // this object only has to last as long as the push.
    ReportHandOver handOver(std::move(report), std::move(issue));
    navigator.push(QStringLiteral("PdfPreviewScreen"),
                   {{QStringLiteral("report"), QVariant::fromValue<QObject*>(&handOver)},
                    {QStringLiteral("baseName"), baseName}});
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
