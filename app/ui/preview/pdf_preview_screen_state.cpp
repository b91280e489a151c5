#include "ui/preview/pdf_preview_screen_state.h"

#include "seams/file_chooser.h"
#include "seams/interaction.h"
#include "ui/framework/report_preview.h"
#include "ui/preview/report_sharing.h"

#include <QCoroFuture>
#include <QDir>
#include <QPointer>
#include <QtConcurrent>

PdfPreviewScreenState::PdfPreviewScreenState(QObject* parent) : ScreenState(parent) {}

void PdfPreviewScreenState::takeReport(QObject* handOver)
{
    auto* report = qobject_cast<ReportHandOver*>(handOver);
    if (!report)
        return;
    m_report = report->take();
    emit reportChanged();
}

void PdfPreviewScreenState::setBaseName(const QString& name)
{
    if (name == m_baseName)
        return;
    m_baseName = name;
    emit reportChanged();
}

QUrl PdfPreviewScreenState::source() const { return m_report ? QUrl::fromLocalFile(m_report->path()) : QUrl(); }

void PdfPreviewScreenState::download()
{
    run([this] { return downloadReport(); }, "Download");
}

namespace {

// Copies the report into place on a worker thread; the error text, or empty.
QFuture<QString> copyReport(ReportFile report, QString target)
{
    return QtConcurrent::run([report = std::move(report), target = std::move(target)] {
        try {
            report.saveTo(target);
            return QString();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    });
}

} // namespace

QCoro::Task<> PdfPreviewScreenState::downloadReport()
{
    QPointer<PdfPreviewScreenState> self(this);
    const std::optional<ReportFile> report = m_report; // keeps the file while it is copied
    if (!report) {
        interaction().showSnack(QStringLiteral("Could not save: The report is no longer available."),
                                Interaction::SnackKind::Error);
        co_return;
    }
    const QString suggested = m_baseName + QLatin1String(".pdf");
    const QString title = QStringLiteral("Save report");
    const QStringList filters{QStringLiteral("PDF document (*.pdf)")};
    std::optional<QString> chosen;
    try {
        chosen = co_await fileChooser().saveFile(title, suggested, filters);
    } catch (const std::exception& e) {
        // The chooser's own words ("Could not open the file dialog: …").
        if (self)
            interaction().showSnack(QString::fromUtf8(e.what()), Interaction::SnackKind::Error);
        co_return;
    }
    if (!self || !chosen || chosen->isEmpty())
        co_return;
    QString target = *chosen;
    if (!target.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        target += QLatin1String(".pdf");
    QFuture<QString> copying = copyReport(*report, target);
    const QString error = co_await std::move(copying);
    if (!self)
        co_return;
    if (error.isEmpty())
        interaction().showSnack(QStringLiteral("Report saved: ") + QDir::toNativeSeparators(target),
                                Interaction::SnackKind::Success);
    else
        interaction().showSnack(QStringLiteral("Could not save: ") + error, Interaction::SnackKind::Error);
}

void PdfPreviewScreenState::share()
{
    run([this] { return shareReport(); }, "Share");
}

QCoro::Task<> PdfPreviewScreenState::shareReport()
{
    QPointer<PdfPreviewScreenState> self(this);
    const std::optional<ReportFile> report = m_report;
    QString failure;
    try {
        if (!report)
            throw std::runtime_error("The report is no longer available.");
        co_await ReportSharing::share(*report);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (self && !failure.isEmpty())
        interaction().showSnack(QStringLiteral("Could not share: ") + failure, Interaction::SnackKind::Error);
}
