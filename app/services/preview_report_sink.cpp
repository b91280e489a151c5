#include "preview_report_sink.h"

#include "page_navigator.h"
#include "seams.h"

#include <QVariantMap>

PreviewReportSink& PreviewReportSink::instance()
{
    static PreviewReportSink sink;
    return sink;
}

QCoro::Task<> PreviewReportSink::deliver(ReportFile report)
{
    m_shown << report;
    Seams::navigator().push(QStringLiteral("PdfPreviewScreen"),
                            {{QStringLiteral("reportPath"), report.path()}, {QStringLiteral("baseName"), report.baseName()}});
    co_return;
}
