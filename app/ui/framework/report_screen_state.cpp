#include "ui/framework/report_screen_state.h"

#include "reports/report_registry.h"
#include "settings/global_settings.h"

#include <QCoreApplication>

ReportScreenState::ReportScreenState(QObject* parent) : ScreenState(parent) {}

QString ReportScreenState::orgName() const { return settings().orgName; }

void ReportScreenState::runReport(const QString& name)
{
    if (busy())
        return;
    const ReportEntry* entry = ReportRegistry::find(name);
    if (entry && entry->screen.ask != ReportAsk::Nothing) {
        if (!askFor(*entry))
            startReport([name](ReportOutput) -> QCoro::Task<> {
                throw std::runtime_error(
                    tr("The report %1 cannot be asked for on this screen.").arg(name).toStdString());
            });
        return;
    }
    startReport(name); // an unknown name fails as the report
}

QVariantList ReportScreenState::menuOf(ReportSection section)
{
    QVariantList menu;
    for (const ReportEntry& e : ReportRegistry::inSection(section))
        menu << QVariantMap{{QStringLiteral("name"), e.name},
            {QStringLiteral("title"), QCoreApplication::translate("Report", e.screen.title.toUtf8())},
            {QStringLiteral("icon"), e.screen.icon}};
    return menu;
}
