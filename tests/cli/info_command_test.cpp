#include "test_context.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

namespace {

struct CliRun {
    int exitCode;
    QString out;
    QString err;
};

CliRun runCli(const QStringList& args, const QString& home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home); // never the user's own documents or settings
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DOCUMENTS_DIR", home + "/Documents");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TANDREL_CLI_PATH), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(CliInfo, SampleDatabasePrintsTheSevenLines)
{
    TempDatabaseFile home;
    const CliRun r = runCli({"--db", "sample", "info"}, home.folder());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "schema_version: 3\naccount_heads: 39\nregions: 5\nrelationships: 10\ndonors: 40\n"
                     "donor_families: 26\ntransactions: 122\n");
}

TEST(CliInfo, MissingFileIsCreatedWithTheSchema)
{
    TempDatabaseFile file;
    const CliRun r = runCli({"--db", file.path(), "info"}, file.folder());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("schema_version: 3\naccount_heads: 0\n"));
    EXPECT_TRUE(QFile::exists(file.path()));
}

TEST(CliInfo, FailuresPrintOneLineAndExitNonZero)
{
    TempDatabaseFile file;
    {
        QFile f(file.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database at all, just some text that is long enough to look like a header........");
    }
    for (const QStringList& args : {QStringList{"--db", file.path(), "info"}, QStringList{"--db", "sample", "nonsense"},
                                    QStringList{"--bogus", "info"}, QStringList{"--db", "sample", "--from", "2026-13-01", "info"}}) {
        const CliRun r = runCli(args, file.folder());
        EXPECT_NE(r.exitCode, 0) << args.join(' ').toStdString();
        const QStringList lines = r.err.trimmed().split('\n');
        EXPECT_TRUE(lines.last().startsWith("tandrel-cli: ")) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}
