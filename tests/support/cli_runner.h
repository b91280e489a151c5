#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// tandrel-cli as a child process with its home in a temporary folder, so it
// never sees the user's own documents or settings.
struct CliRun {
    int exitCode;
    QString out;
    QString err;
};

inline QProcessEnvironment cliEnvironment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DOCUMENTS_DIR", home + "/Documents");
    return env;
}

inline CliRun runCli(const QStringList& args, const QString& home)
{
    QProcess p;
    p.setProcessEnvironment(cliEnvironment(home));
    p.start(QStringLiteral(TANDREL_CLI_PATH), args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
