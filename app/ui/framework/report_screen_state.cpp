/*
 * Connects a reports screen to the report registry and to the remembered report language. A menu
 * entry carries the report's name, which runReport() looks up again to decide between starting it
 * at once and asking for its parameters through the subclass's askFor().
 */
#include "ui/framework/report_screen_state.h"

#include "reports/report_registry.h"
#include "seams/interaction.h"
#include "settings/global_settings.h"

#include <QCoreApplication>

ReportScreenState::ReportScreenState(QObject* parent) : ScreenState(parent) {}

QString ReportScreenState::orgName() const { return settings().orgName; }

int ReportScreenState::reportLanguageIndex() const { return reportLanguage() == ReportLanguage::Malayalam ? 1 : 0; }

void ReportScreenState::setReportLanguageIndex(int index)
{
    if (index < 0 || index >= reportLanguages().size() || index == reportLanguageIndex())
        return;
    try {
        rememberReportLanguage(index == 1 ? ReportLanguage::Malayalam : ReportLanguage::English);
    } catch (const std::exception& e) {
        interaction().showSnack(QString::fromUtf8(e.what()), Interaction::SnackKind::Error);
    }
    // Sent even when remembering failed, so the bound drop-down reads back the language actually
    // in force.
    emit reportLanguageChanged();
}

QStringList ReportScreenState::reportLanguages() { return {QStringLiteral("English"), QStringLiteral("മലയാളം")}; }

void ReportScreenState::runReport(const QString& name)
{
    if (busy())
        return;
    const ReportEntry* entry = ReportRegistry::find(name);
    if (entry && entry->screen.ask != ReportAsk::Nothing) {
        // With no dialog for it, the report is started with a generator that only throws, so the
        // refusal takes the path of a failing report.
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
    // Titles are translated on each call, so a menu built again after a language change gets the
    // new texts.
    for (const ReportEntry& e : ReportRegistry::inSection(section))
        menu << QVariantMap{{QStringLiteral("name"), e.name},
            {QStringLiteral("title"), QCoreApplication::translate("Report", e.screen.title.toUtf8())},
            {QStringLiteral("icon"), e.screen.icon}};
    return menu;
}
