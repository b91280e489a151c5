#pragma once

// The window's open and save dialogs behind the FileChooser seam.
// DialogHost.qml opens a FileDialog on fileRequested and answers with the
// chosen URL, or nothing when it is cancelled, or reports that no dialog
// could be shown (the task then fails). A save into a folder that cannot be
// written fails too, before anything is written. State classes reach it as
// their services' FileChooser:
//     auto path = co_await fileChooser().saveFile("Save backup", name, {"Excel workbook (*.xlsx)"});

#include "seams/file_chooser.h"
#include "ui/shell/pending_answers.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class QmlFileChooser : public QObject, public FileChooser {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // No default: QML must take the instance of its engine's WindowServices (create), not make one.
    explicit QmlFileChooser(QObject* parent);
    ~QmlFileChooser() override;
    static QmlFileChooser* create(QQmlEngine* engine, QJSEngine*);

    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList filters) override;
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName, QStringList filters) override;

    Q_INVOKABLE void answer(int requestId, const QUrl& file); // an empty URL: cancelled
    Q_INVOKABLE void fail(int requestId, const QString& reason); // the dialog could not be shown

signals:
    // `suggestedFile`: the suggested name in the documents folder; empty for opening.
    void fileRequested(int requestId, bool save, const QString& title, const QUrl& suggestedFile,
                       const QStringList& filters);

private:
    QCoro::Task<std::optional<QString>> ask(bool save, QString title, QString suggestedName, QStringList filters);

    PendingAnswers m_pending;
};
