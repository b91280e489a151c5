// The report flow every screen shares: generate under busy, and preview the
// result only if the screen is still there and on top when it is ready.
#include "ui/framework/screen_state.h"

#include "reports/report_registry.h"
#include "reports/voucher_slips.h"
#include "seams/interaction.h"
#include "seams/page_navigator.h"
#include "seams/report_sink.h"
#include "settings/app_context.h"
#include "settings/global_settings.h"
#include "settings/preferences.h"
#include "ui/framework/report_preview.h"

#include <QPointer>

namespace {

// Lives in the operation's frame, which outlives the screen: opens the
// finished report in the preview while its screen is still the page on top,
// and otherwise drops it (its temporary file goes with it). A counted report
// (receipts) is previewed as it reads now and issued from the preview.
class ScreenPreviewSink : public ReportSink {
public:
    ScreenPreviewSink(const ScreenState* screen, PageNavigator& navigator) : m_screen(screen), m_navigator(navigator) {}
    bool produced = false; // a report was written, shown or not
    QCoro::Task<bool> deliver(ReportFile file) override
    {
        produced = true;
        if (!m_screen || !m_navigator.isOnTop(m_screen))
            co_return false;
        ReportPreview::open(m_navigator, std::move(file));
        co_return true;
    }
    QCoro::Task<bool> deliverCounted(PreviewCopy preview, IssueCopy issue) override
    {
        std::optional<ReportFile> file = co_await preview();
        if (!file)
            co_return false;
        produced = true;
        if (!m_screen || !m_navigator.isOnTop(m_screen))
            co_return false;
        ReportPreview::open(m_navigator, std::move(*file), std::move(issue));
        co_return true;
    }

private:
    QPointer<const ScreenState> m_screen;
    PageNavigator& m_navigator; // the window's, outlives the screen
};

} // namespace

void ScreenState::startReport(ReportGenerate generate, QString nothingText)
{
    if (!busy())
        start(produceReport(std::move(generate), std::move(nothingText)), tr("Report"));
}

QCoro::Task<> ScreenState::produceReport(ReportGenerate generate, QString nothingText)
{
    if (busy())
        co_return;
    QPointer<ScreenState> self(this);
    ScreenPreviewSink sink(this, navigator());
    std::optional<QString> failure;
    auto guarded = [&]() -> QCoro::Task<> {
        try {
            co_await generate(ReportOutput{sink, clock()});
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        } catch (...) {
            failure = tr("unknown error");
        }
    };
    co_await whileBusy(guarded);
    if (!self)
        co_return; // closed: the sink dropped the report
    if (failure)
        interaction().showSnack(tr("Error generating report: %1").arg(*failure), Interaction::SnackKind::Error);
    else if (!sink.produced && !nothingText.isEmpty())
        interaction().showSnack(nothingText);
}

namespace {

const QString reportLanguageKey = QStringLiteral("reports/language");

} // namespace

ReportLanguage ScreenState::reportLanguage() const
{
    if (!m_services)
        return ReportLanguage::English;
    return stores().preferences().text(reportLanguageKey) == QLatin1String("ml") ? ReportLanguage::Malayalam
                                                                                 : ReportLanguage::English;
}

void ScreenState::rememberReportLanguage(ReportLanguage language)
{
    stores().preferences().setText(reportLanguageKey,
                                   language == ReportLanguage::Malayalam ? QStringLiteral("ml") : QStringLiteral("en"));
}

ScreenState::ReportGenerate ScreenState::reportNamed(const QString& name, ReportArgs args) const
{
    args.language = reportLanguage();
    return [this, name, args](ReportOutput out) {
        return generateReport(ReportRegistry::get(name), database(), args, settings(), out);
    };
}

namespace {

QString nothingTextOf(const QString& name, const ReportArgs& args)
{
    const ReportEntry* entry = ReportRegistry::find(name);
    return entry && entry->screen.nothing ? entry->screen.nothing(args) : QString();
}

} // namespace

QCoro::Task<> ScreenState::produceReport(const QString& name, ReportArgs args)
{
    QString nothingText = nothingTextOf(name, args);
    return produceReport(reportNamed(name, std::move(args)), std::move(nothingText));
}

void ScreenState::startReport(const QString& name, ReportArgs args)
{
    if (!busy())
        start(produceReport(name, std::move(args)), tr("Report"));
}

QCoro::Task<> ScreenState::producePrint(QString voucherId, report::SlipKind kind)
{
    const QString name = kind == report::SlipKind::Receipt ? QStringLiteral("receipt") : QStringLiteral("payment-voucher");
    return produceReport(name, ReportArgs{.voucherId = std::move(voucherId)});
}

void ScreenState::startPrint(QString voucherId, report::SlipKind kind)
{
    if (!busy())
        start(producePrint(std::move(voucherId), kind), tr("Report"));
}
