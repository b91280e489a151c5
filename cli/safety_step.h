#pragma once

#include "backup/safety_copies.h"

#include <optional>
#include <QString>
#include <QStringList>

struct CliContext;

// The first step of every command that changes or destroys the books: a
// safety copy of a books file that holds anything (none for the sample
// database or empty books). A copy that cannot be written stops the command
// before anything changes.
//
// When the command has changed the books, keep() prints where the copy is;
// a command that fails changed nothing, and its copy is removed again.
class CliSafetyCopy {
public:
    // Takes `--no-safety-copy` out of a command's arguments: true when it was
    // there (scripts that keep their own copies).
    static bool declined(QStringList& args);

    CliSafetyCopy(CliContext& cli, QString operation, bool declined = false);
    ~CliSafetyCopy();
    CliSafetyCopy(const CliSafetyCopy&) = delete;
    CliSafetyCopy& operator=(const CliSafetyCopy&) = delete;

    void keep();

private:
    CliContext& m_cli;
    QString m_operation;
    std::optional<SafetyCopy> m_copy;
    bool m_kept = false;
};
