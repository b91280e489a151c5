#include "ui/preview/report_sharing.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroProcess>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QUrl>

#include <memory>
#include <vector>
#include <stdexcept>

namespace {

std::string noOpenerText()
{
    return QCoreApplication::translate("ReportSharing", "No application to open PDF files was found.").toStdString();
}

const QString folderPattern = QStringLiteral("tandrel-share-");

QString& openerProgram()
{
    static QString program = QStringLiteral("xdg-open");
    return program;
}

// Folders of earlier runs that ended without removing theirs; a day old, so
// never the folder of a run going on beside this one.
void removeStaleFolders()
{
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    for (const QFileInfo& folder : QDir::temp().entryInfoList({folderPattern + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (folder.lastModified() < dayAgo)
            QDir(folder.filePath()).removeRecursively();
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir = [] {
        removeStaleFolders();
        return QTemporaryDir(QDir::temp().filePath(folderPattern + QStringLiteral("XXXXXX")));
    }();
    return dir;
}

#ifndef Q_OS_WIN // Windows opens the file through the shell instead
// An opener that goes on running (xdg-open waits for the viewer on some
// desktops) is left to run: it is never killed, not even when the program
// ends, so it is kept where no destructor at exit reaches it.
void letRun(std::unique_ptr<QProcess> process)
{
    static auto* running = new std::vector<QProcess*>;
    QProcess* opener = process.release();
    running->push_back(opener);
    QObject::connect(opener, &QProcess::finished, opener, [opener] {
        std::erase(*running, opener);
        opener->deleteLater();
    });
}

QString openerFailure(QProcess& process)
{
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed().section(u'\n', 0, 0);
    if (!said.isEmpty())
        return said;
    return QCoreApplication::translate(
        "ReportSharing", "The PDF viewer could not open the file (%1 ended with code %2).")
        .arg(QFileInfo(process.program()).fileName())
        .arg(process.exitCode());
}
#endif

} // namespace

QString ReportSharing::shareFolder()
{
    if (!folder().isValid())
        throw std::runtime_error(
            QCoreApplication::translate("ReportSharing", "Cannot make a folder for the shared file: %1")
                .arg(folder().errorString())
                .toStdString());
    return folder().path();
}

QString ReportSharing::opener() { return openerProgram(); }

void ReportSharing::setOpener(const QString& program) { openerProgram() = program; }

QCoro::Task<> ReportSharing::share(ReportFile report)
{
#ifndef Q_OS_WIN
    // Looked up first: a start that cannot happen would otherwise wait out its
    // timeout, and without an opener there is nothing to copy for.
    const QString program = opener().contains(u'/') ? (QFileInfo(opener()).isExecutable() ? opener() : QString())
                                                     : QStandardPaths::findExecutable(opener());
    if (program.isEmpty())
        throw std::runtime_error(noOpenerText());
#endif
    const QString path = QDir(shareFolder()).filePath(report.fileName());
    QString copyError = co_await QtConcurrent::run([report, path] {
        try {
            report.saveTo(path);
            return QString();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    });
    if (!copyError.isEmpty())
        throw std::runtime_error(copyError.toStdString());

#ifdef Q_OS_WIN
    // The shell answers at once whether an application took the file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        throw std::runtime_error(noOpenerText());
#else
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments({path});
    process->setStandardOutputFile(QProcess::nullDevice());
    if (!co_await qCoro(*process).start(QIODevice::ReadOnly, std::chrono::seconds(5)))
        throw std::runtime_error(noOpenerText());
    if (!co_await qCoro(*process).waitForFinished(std::chrono::seconds(3))) {
        letRun(std::move(process));
        co_return;
    }
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
        throw std::runtime_error(openerFailure(*process).toStdString());
#endif
}
