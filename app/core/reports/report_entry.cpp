#include "reports/report_entry.h"

#include "database/database.h"
#include "fonts/app_fonts.h"
#include "reports/pdf_helper.h"
#include "seams/clock.h"

#include <memory>

std::function<QString(Database&, const QStringList&)> cliSays(QString text)
{
    return [text = std::move(text)](Database&, const QStringList&) { return text; };
}

std::function<QString(const ReportArgs&)> screenSays(QString text)
{
    return [text = std::move(text)](const ReportArgs&) { return text; };
}

QCoro::Task<> generateReport(ReportEntry entry, Database& db, ReportArgs args, GlobalSettings settings, ReportOutput output)
{
    const QDate today = output.clock.today();
    QString baseName = entry.baseName(args, today);
    AppFonts::loadReportFonts();
    // Filled by the reading job, used after the delivery.
    auto onDelivered = std::make_shared<std::function<void(AppDatabase&, const QDateTime&)>>();
    PdfHelper::Build build = [build = std::move(entry.build), args = std::move(args), settings = std::move(settings),
                              today, onDelivered](AppDatabase& d) -> std::optional<report::ReportDocument> {
        std::optional<BuiltReport> built = build(d, args, settings, today);
        if (!built)
            return std::nullopt;
        *onDelivered = std::move(built->onDelivered);
        return std::move(built->document);
    };
    const bool delivered = co_await PdfHelper::savePdf(db, std::move(baseName), output, std::move(build));
    if (delivered && *onDelivered)
        co_await db.run([onDelivered, at = output.clock.now()](AppDatabase& d) { (*onDelivered)(d, at); });
}
