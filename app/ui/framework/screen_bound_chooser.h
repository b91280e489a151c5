#pragma once

#include "seams/file_chooser.h"

#include <QPointer>

// A file chooser that answers nothing once its screen has gone, so an
// operation that outlives its screen (an export still reading the books)
// opens no dialog over whatever the user went to. Lives in the operation.
class ScreenBoundChooser : public FileChooser {
public:
    ScreenBoundChooser(QObject* screen, FileChooser& chooser) : m_screen(screen), m_chooser(chooser) {}

    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList filters) override;
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName, QStringList filters) override;

private:
    QPointer<QObject> m_screen;
    FileChooser& m_chooser;
};
