#include "cli_command.h"

#include "database/database.h"

namespace {

int runInfo(CliContext& cli, const QStringList& args)
{
    if (!args.isEmpty())
        throw CliFailure{QStringLiteral("info takes no arguments."), 2};
    // One read transaction: every count is of the same moment of the books.
    const QString text = cli.database.runSync([](AppDatabase& db) {
        return db.readTransaction([&] {
            QString lines = QStringLiteral("schema_version: %1\n").arg(db.userVersion());
            for (const schema::Table* table : schema::allTables())
                lines += QStringLiteral("%1: %2\n")
                             .arg(QLatin1String(table->name))
                             .arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table->name))).toLongLong());
            return lines;
        });
    });
    cli.out << text;
    return 0;
}

const CliRegistration registration{
    {QStringLiteral("info"), QStringLiteral("info                               schema version and row counts"), runInfo}};

} // namespace
