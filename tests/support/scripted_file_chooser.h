#pragma once

#include "seams/file_chooser.h"

#include <functional>
#include <QList>
#include <stdexcept>

// Answers open and save dialogs with a scripted path (nothing = cancelled)
// and records what each dialog was asked to show.
class ScriptedFileChooser : public FileChooser {
public:
    struct Asked {
        QString title;
        QString suggestedName;
        QStringList filters;
    };

    std::optional<QString> answer;      // the path chosen, or nothing for cancel
    std::function<void()> onAsked;      // runs while the dialog is "open"
    QString failure;                    // not empty: the dialog cannot be shown, the request fails with this
    QList<Asked> asked;

    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList filters) override
    {
        asked << Asked{title, {}, filters};
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
        if (onAsked)
            onAsked();
        co_return std::optional<QString>(answer); // a copy: QCoro moves from an lvalue given to co_return
    }
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName, QStringList filters) override
    {
        asked << Asked{title, suggestedName, filters};
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
        if (onAsked)
            onAsked();
        co_return std::optional<QString>(answer); // a copy: QCoro moves from an lvalue given to co_return
    }
};
