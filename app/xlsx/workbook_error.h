#pragma once

#include <QString>
#include <stdexcept>

// A workbook that cannot be read: not a zip, damaged, too large when
// unpacked, or XML that cannot be parsed. The text is meant for the user.
class WorkbookError : public std::runtime_error {
public:
    explicit WorkbookError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
