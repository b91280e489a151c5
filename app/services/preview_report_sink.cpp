#include "preview_report_sink.h"

#include "page_navigator.h"
#include "seams.h"

#include <QList>
#include <QVariantMap>

QCoro::Task<> PreviewReportSink::deliver(ReportFile report)
{
    static QList<ReportFile> shown;
    shown << report;
    Seams::navigator().push(QStringLiteral("PdfPreviewScreen"),
                            {{QStringLiteral("reportPath"), report.path()}, {QStringLiteral("baseName"), report.baseName()}});
    co_return;
}
