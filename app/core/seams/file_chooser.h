#pragma once

#include <optional>
#include <QCoroTask>
#include <QString>
#include <QStringList>

// Open and save dialogs: a path, or nothing when the user cancels.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // `filters` like {"Excel workbook (*.xlsx)"}.
    virtual QCoro::Task<std::optional<QString>> openFile(QString title, QStringList filters) = 0;
    virtual QCoro::Task<std::optional<QString>> saveFile(QString title, QString suggestedName, QStringList filters) = 0;
};
