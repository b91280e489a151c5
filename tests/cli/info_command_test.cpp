#include "cli_run.h"
#include "test_context.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

TEST(CliInfo, SampleDatabasePrintsTheTablesCounts)
{
    TempDatabaseFile home;
    const CliRun r = runCli({"--db", "sample", "info"}, home.folder());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "schema_version: 5\naccount_heads: 39\nregions: 5\nrelationships: 10\ndonors: 40\n"
                     "donor_families: 26\ntransactions: 122\nreceipts: 0\nhead_natures: 0\nclosed_years: 0\n");
}

TEST(CliInfo, MissingFileIsCreatedWithTheSchema)
{
    TempDatabaseFile file;
    const CliRun r = runCli({"--db", file.path(), "info"}, file.folder());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("schema_version: 5\naccount_heads: 0\n"));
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
