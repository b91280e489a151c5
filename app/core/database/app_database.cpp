/*
 * Opens the SQLite file on first use, brings its schema up to date and hands out prepared
 * statements. Whatever needs the database goes through connection(), which calls open() while no
 * connection is held; open() settles the path, connects and runs migrate() before the connection
 * is kept. The typed tables, the scalar reads and both statement caches rest on that one
 * connection, so close() has to empty the caches along with it.
 */
#include "database/app_database.h"

#include "database/schema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <sqlite3.h>

AppDatabase::AppDatabase(QString path) : m_path(std::move(path)) {}

AppDatabase::AppDatabase(PathLocator locatePath) : m_locate(std::move(locatePath)) {}

AppDatabase::~AppDatabase() { close(); }

void AppDatabase::close()
{
    // Statements go before the connection, because SQLite cannot fully close a connection that
    // still has unfinalized statements. m_path is kept, so a later connection() opens the same
    // file again.
    m_statements.clear();
    m_keyedStatements.clear();
    m_connection.reset();
}

SqliteConnection& AppDatabase::connection()
{
    if (!m_connection)
        open();
    return *m_connection;
}

void AppDatabase::open()
{
    // After one failure the same error is thrown again without touching the file.
    if (m_openError)
        throw *m_openError;
    try {
        if (m_path.isEmpty() && m_locate)
            m_path = m_locate();
        if (m_path.isEmpty())
            throw DatabaseError(QCoreApplication::translate("AppDatabase", "No database location is known."));
        auto c = std::make_unique<SqliteConnection>(SqliteConnection::open(m_path));
        // Works on the local connection, so if it throws, m_connection stays null and isOpen()
        // stays false.
        migrate(*c);
        m_connection = std::move(c);
    } catch (const DatabaseError& e) {
        m_openError = e;
        throw;
    }
}

void AppDatabase::migrate(SqliteConnection& c)
{
    int version = 0;
    try {
        SqliteStatement stmt(c, QStringLiteral("PRAGMA user_version"));
        stmt.step();
        version = int(stmt.integer(0));
    } catch (const DatabaseError& e) {
        // The low byte is the primary result code; extended codes carry more detail in the higher
        // bits.
        if ((e.sqliteCode() & 0xff) == SQLITE_NOTADB)
            throw DatabaseError(
                QCoreApplication::translate("AppDatabase", "\"%1\" is not a database file; it was left unchanged.")
                    .arg(m_path),
                e.sqliteCode());
        throw;
    }
    if (version > schema::version)
        throw DatabaseError(QCoreApplication::translate("AppDatabase",
            "\"%1\" has schema version %2, but this program knows only versions up to %3; "
            "it was left unchanged. Use a newer version of Tandrel Plus.")
                                .arg(m_path)
                                .arg(version)
                                .arg(schema::version));

    // Savepoints of bulk writes journal into memory rather than a temporary file.
    c.execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
    // A large transaction (a restore of 100,000 vouchers) stays in the page
    // cache instead of spilling into the file and journal half-way.
    c.execute(QStringLiteral("PRAGMA cache_size = -131072"));
    if (m_path != QLatin1String(memoryPath)) {
        // One self-contained file that users copy: no -wal side file may hold data.
        c.execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
        c.execute(QStringLiteral("PRAGMA synchronous=FULL"));
    }
    if (version == schema::version)
        return;

    SqliteTransaction tx(c);
    if (version == 0) {
        for (const schema::Table* table : schema::allTables())
            c.execute(table->createSql());
    } else {
        for (const QString& step : schema::upgradeStatements(version))
            c.execute(step);
    }
    c.execute(QStringLiteral("PRAGMA user_version = %1").arg(schema::version));
    tx.commit();
}

Table<AccountHead, AccountHeadsCompanion> AppDatabase::accountHeads() { return {*this, schema::accountHeads()}; }
Table<Region, RegionsCompanion> AppDatabase::regions() { return {*this, schema::regions()}; }
Table<Relationship, RelationshipsCompanion> AppDatabase::relationships() { return {*this, schema::relationships()}; }
Table<Donor, DonorsCompanion> AppDatabase::donors() { return {*this, schema::donors()}; }
Table<DonorFamily, DonorFamiliesCompanion> AppDatabase::donorFamilies() { return {*this, schema::donorFamilies()}; }
Table<Transaction, TransactionsCompanion> AppDatabase::transactions() { return {*this, schema::transactions()}; }

void AppDatabase::rawStatement(const QString& sql, const QVariantList& args) { connection().execute(sql, args); }

QVariant AppDatabase::scalar(const QString& sql, const QVariantList& args)
{
    SqliteStatement stmt(connection(), sql);
    stmt.bindAll(args);
    // No row gives an invalid QVariant.
    return stmt.step() ? stmt.value(0) : QVariant();
}

int AppDatabase::userVersion() { return scalar(QStringLiteral("PRAGMA user_version")).toInt(); }

// SQLite also turns autocommit back on when an error rolls back the whole transaction, which is
// how BulkWriter::tryStatement() notices it.
bool AppDatabase::inTransaction() { return sqlite3_get_autocommit(connection().handle()) == 0; }

SqliteStatement& AppDatabase::cachedStatement(const QString& sql)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.insert(sql, std::make_shared<SqliteStatement>(connection(), sql));
    (*it)->reset();
    return **it;
}

// buildSql runs on a miss only, so a key must stand for one SQL text. The reference holds until
// close(), but the next call with the same key resets the same statement.
SqliteStatement& AppDatabase::cachedStatement(quint64 key, const std::function<QString()>& buildSql)
{
    auto it = m_keyedStatements.find(key);
    if (it == m_keyedStatements.end())
        it = m_keyedStatements.insert(key, std::make_shared<SqliteStatement>(connection(), buildSql()));
    (*it)->reset();
    return **it;
}

QString AppDatabase::nextSavepointName() { return QStringLiteral("sp_%1").arg(++m_savepointCounter); }
