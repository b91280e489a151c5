/*
 * Takes over a finished report's file and lets the user save or share it. download and share each
 * start a coroutine through run, which copies the report and its issue function into locals before
 * the first wait. With an issue function a fresh copy goes out through issueCopy; without one the
 * previewed file itself is used. Failures end up as text in a snack message.
 */
#include "ui/preview/pdf_preview_screen_state.h"

#include "seams/file_chooser.h"
#include "seams/interaction.h"
#include "ui/framework/report_preview.h"
#include "ui/preview/report_sharing.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QDir>
#include <QPointer>
#include <QtConcurrent>

PdfPreviewScreenState::PdfPreviewScreenState(QObject* parent) : ScreenState(parent) {}

void PdfPreviewScreenState::takeReport(QObject* handOver)
{
    // Null, or an object of another type, leaves the current report as it is.
    auto* report = qobject_cast<ReportHandOver*>(handOver);
    if (!report)
        return;
    m_report = report->take();
    m_issue = report->takeIssue();
    emit reportChanged();
}

void PdfPreviewScreenState::setBaseName(const QString& name)
{
    if (name == m_baseName)
        return;
    m_baseName = name;
    // The file's address and the base name share this one signal.
    emit reportChanged();
}

QUrl PdfPreviewScreenState::source() const { return m_report ? QUrl::fromLocalFile(m_report->path()) : QUrl(); }

void PdfPreviewScreenState::download()
{
    run([this] { return downloadReport(); }, tr("Download"));
}

namespace {

// Copies the report into place on a worker thread; the error text, or empty.
QFuture<QString> copyReport(ReportFile report, QString target)
{
    // The closure owns the report, so the file stays in place until the copy is done, whatever
    // happens to the screen. Exceptions are turned into text here, on the worker, so the caller
    // only has a string to test.
    return QtConcurrent::run([report = std::move(report), target = std::move(target)] {
        try {
            report.saveTo(target);
            return QString();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    });
}

QCoro::Task<bool> saveCopy(ReportFile copy, QString target)
{
    // A hand-over answers with a bool, which has no room for a message, so the text from
    // copyReport becomes an exception again.
    const QString error = co_await copyReport(std::move(copy), std::move(target));
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    co_return true;
}

QCoro::Task<bool> shareCopy(ReportFile copy)
{
    // A failure leaves as the exception that share throws; reaching the next line means the copy
    // was handed over.
    co_await ReportSharing::share(std::move(copy));
    co_return true;
}

// A counted report's copy, issued and handed over; the failure's text, or empty.
QCoro::Task<QString> issueCopy(IssueCopy issue, HandOver handOver)
{
    // An answer of false and an exception both become text, so callers have a single string to
    // test.
    try {
        if (!co_await issue(std::move(handOver)))
            co_return QCoreApplication::translate("PdfPreviewScreenState", "There is nothing to print any more.");
    } catch (const std::exception& e) {
        co_return QString::fromUtf8(e.what());
    }
    co_return QString();
}

} // namespace

QCoro::Task<> PdfPreviewScreenState::downloadReport()
{
    // The page can be closed while the dialog is open or the copy is running, so `self` is tested
    // after a wait before the object is used again.
    QPointer<PdfPreviewScreenState> self(this);
    const std::optional<ReportFile> report = m_report; // keeps the file while it is copied
    // Taken now together with the report, since takeReport could replace both members during a
    // wait.
    const IssueCopy issue = m_issue;
    if (!report) {
        interaction().showSnack(
            tr("Could not save: %1").arg(tr("The report is no longer available.")), Interaction::SnackKind::Error);
        co_return;
    }
    const QString suggested = m_baseName + QLatin1String(".pdf");
    const QString title = tr("Save report");
    const QStringList filters{tr("PDF document (*.pdf)")};
    std::optional<QString> chosen;
    try {
        chosen = co_await fileChooser().saveFile(title, suggested, filters);
    } catch (const std::exception& e) {
        // The chooser's own words ("Could not open the file dialog: …").
        if (self)
            interaction().showSnack(QString::fromUtf8(e.what()), Interaction::SnackKind::Error);
        co_return;
    }
    // No choice or an empty path counts as cancelling and ends without a message.
    if (!self || !chosen || chosen->isEmpty())
        co_return;
    QString target = *chosen;
    // "march" becomes "march.pdf" and "march.v2" becomes "march.v2.pdf", while "march.PDF" stays
    // as it is.
    if (!target.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        target += QLatin1String(".pdf");
    // A counted report saves a copy issued now, not the one previewed.
    const QString error = issue ? co_await issueCopy(issue, [target](ReportFile copy) { return saveCopy(std::move(copy), target); })
                                : co_await copyReport(*report, target);
    // The copying has finished by now even if the page was closed; only the message is left out.
    if (!self)
        co_return;
    if (error.isEmpty())
        interaction().showSnack(
            tr("Report saved: %1").arg(QDir::toNativeSeparators(target)), Interaction::SnackKind::Success);
    else
        interaction().showSnack(tr("Could not save: %1").arg(error), Interaction::SnackKind::Error);
}

void PdfPreviewScreenState::share()
{
    run([this] { return shareReport(); }, tr("Share"));
}

QCoro::Task<> PdfPreviewScreenState::shareReport()
{
    QPointer<PdfPreviewScreenState> self(this);
    // The local copy holds on to the file through the waits below, even if the page closes and its
    // own report goes.
    const std::optional<ReportFile> report = m_report;
    const IssueCopy issue = m_issue;
    QString failure;
    if (!report) {
        failure = tr("The report is no longer available.");
    } else if (issue) {
        // A counted report shares a copy issued now.
        failure = co_await issueCopy(issue, [](ReportFile copy) { return shareCopy(std::move(copy)); });
    } else {
        // Without issueCopy in between, exceptions from sharing have to be caught here.
        try {
            co_await ReportSharing::share(*report);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    // Only a failure is reported; sharing that worked shows no message.
    if (self && !failure.isEmpty())
        interaction().showSnack(tr("Could not share: %1").arg(failure), Interaction::SnackKind::Error);
}
