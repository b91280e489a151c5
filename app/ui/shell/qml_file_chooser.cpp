/*
 * Turns a file dialog in QML into a task that gives a path, nothing, or an exception. openFile()
 * and saveFile() share ask(), which opens a numbered request, emits it and sleeps until answer()
 * or fail() is called with that number. Both replies travel through the same pending value: a URL
 * for a choice, a map with a failure key for an error.
 */
#include "ui/shell/qml_file_chooser.h"

#include "ui/shell/window_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <stdexcept>

namespace {

const QString failureKey = QStringLiteral("failure");

// A folder can be written when a file can be created in it (the permission
// bits alone do not tell: a read-only mount, a file in place of the folder).
void requireWritableFolder(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // The X's are replaced to make an unused name, so no existing file is touched, and the probe
    // is removed when it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tandrel-write-check-XXXXXX")));
    if (!probe.open())
        throw std::runtime_error(
            QCoreApplication::translate("QmlFileChooser", "You cannot save in the folder %1: choose another folder.")
                .arg(QDir::toNativeSeparators(folder))
                .toStdString());
}

} // namespace

QmlFileChooser::QmlFileChooser(QObject* parent) : QObject(parent) {}

QmlFileChooser::~QmlFileChooser()
{
    // Wakes the tasks still waiting; they see an empty answer and end as if cancelled.
    m_pending.answerAll({});
}

QmlFileChooser* QmlFileChooser::create(QQmlEngine* engine, QJSEngine*)
{
    WindowServices* services = WindowServices::of(engine);
    return services ? &services->files() : nullptr;
}

QCoro::Task<std::optional<QString>> QmlFileChooser::openFile(QString title, QStringList filters)
{
    return ask(false, std::move(title), {}, std::move(filters));
}

QCoro::Task<std::optional<QString>> QmlFileChooser::saveFile(QString title, QString suggestedName, QStringList filters)
{
    return ask(true, std::move(title), std::move(suggestedName), std::move(filters));
}

QCoro::Task<std::optional<QString>> QmlFileChooser::ask(bool save, QString title, QString suggestedName,
                                                        QStringList filters)
{
    const int id = m_pending.open();
    // The wait has to start before the signal: a receiver may answer while it is being emitted,
    // and an answered id can no longer be waited for.
    auto answered = m_pending.wait(id);
    const QUrl suggested = suggestedName.isEmpty()
                               ? QUrl()
                               : QUrl::fromLocalFile(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                                         .filePath(suggestedName));
    emit fileRequested(id, save, title, suggested, filters);
    const QVariant answer = co_await std::move(answered);
    // A URL or an empty value converts to an empty map, so only fail() leads to the exception.
    // From here on only locals are used, as the chooser may be gone.
    const QVariantMap failure = answer.toMap();
    if (failure.contains(failureKey))
        throw std::runtime_error(
            tr("Could not open the file dialog: %1").arg(failure.value(failureKey).toString()).toStdString());
    const QUrl url = answer.toUrl();
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (path.isEmpty())
        co_return std::nullopt;
    if (save)
        requireWritableFolder(path);
    co_return path;
}

void QmlFileChooser::answer(int requestId, const QUrl& file) { m_pending.answer(requestId, file); }

void QmlFileChooser::fail(int requestId, const QString& reason)
{
    m_pending.answer(requestId, QVariantMap{{failureKey, reason}});
}
