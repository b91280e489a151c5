/*
 * Wraps SQLite's C interface in owning objects that throw DatabaseError when opening, binding or
 * stepping fails. A statement is compiled from SQL, bound, stepped row by row and read by column;
 * reset() readies it for another round. Transactions, savepoints and mapped reads start in their
 * constructor and end in their destructor, which undoes changes that were not committed or
 * released. All of these refer back to the connection, so it must outlive their use.
 */
#include "database/sqlite_connection.h"

#include "base/freed_memory.h"
#include "database/database_error.h"

#include <cmath>
#include <QCoreApplication>
#include <sqlite3.h>

namespace {

// SQLite's own words for the failures a user meets (the books in use, a full
// disk, a damaged file), so that they are shown in the interface's language;
// any other message of SQLite's is shown as it comes.
[[maybe_unused]] const char* const sqliteWords[] = {
    QT_TRANSLATE_NOOP("SqliteConnection", "database is locked"),
    QT_TRANSLATE_NOOP("SqliteConnection", "database table is locked"),
    QT_TRANSLATE_NOOP("SqliteConnection", "database or disk is full"),
    QT_TRANSLATE_NOOP("SqliteConnection", "database disk image is malformed"),
    QT_TRANSLATE_NOOP("SqliteConnection", "file is not a database"),
    QT_TRANSLATE_NOOP("SqliteConnection", "unable to open database file"),
    QT_TRANSLATE_NOOP("SqliteConnection", "attempt to write a readonly database"),
    QT_TRANSLATE_NOOP("SqliteConnection", "disk I/O error"),
    QT_TRANSLATE_NOOP("SqliteConnection", "access permission denied"),
};

QString sqliteSays(const char* message) { return QCoreApplication::translate("SqliteConnection", message); }

// SQLite keeps only the message of the latest call on a handle, so this has to run before any
// other call on it. The extended code tells variants of one failure apart.
[[noreturn]] void throwFrom(sqlite3* db, int rc, const QString& context = {})
{
    const QString detail = sqliteSays(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    throw DatabaseError(context.isEmpty() ? detail : context + QStringLiteral(": ") + detail, code);
}

} // namespace

// With statements still open, sqlite3_close_v2 puts off freeing the handle until the last is
// finalized, so a statement may be destroyed after its connection.
void SqliteConnection::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteStatement::Finalizer::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

namespace {

sqlite3* openHandle(const QString& path, int flags)
{
    sqlite3* db = nullptr;
    // NOMUTEX leaves out SQLite's own locking of the handle: two threads must not use one
    // connection at the same time.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QCoreApplication::translate("SqliteConnection", "Cannot open database \"%1\": %2")
                                    .arg(path, sqliteSays(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        // SQLite usually gives a handle even when opening fails; it is closed only after the
        // message was read from it.
        sqlite3_close_v2(db);
        throw DatabaseError(message, rc);
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}

} // namespace

SqliteConnection SqliteConnection::open(const QString& path, bool create)
{
    sqlite3* db = openHandle(path, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0));
    // A lock held elsewhere is waited for, up to 5 seconds, before a call fails as busy.
    sqlite3_busy_timeout(db, 5000);
    return SqliteConnection(db, path);
}

SqliteConnection SqliteConnection::openForReading(const QString& path)
{
    // No busy timeout is set, so a locked file fails at once; lockedReader relies on this to fall
    // back to the caller's own connection.
    return SqliteConnection(openHandle(path, SQLITE_OPEN_READONLY), path);
}

void SqliteConnection::execute(const QString& sql, const QVariantList& args)
{
    SqliteStatement stmt(*this, sql);
    stmt.bindAll(args);
    stmt.run();
}

int SqliteConnection::changes() const { return sqlite3_changes(m_db.get()); }

SqliteStatement::SqliteStatement(SqliteConnection& connection, const QString& sql)
    : m_connection(&connection)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // Only the first statement of the text is compiled, and anything after it is passed over
    // without an error, so each call takes one statement.
    const int rc = sqlite3_prepare_v2(connection.handle(), utf8.constData(), int(utf8.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        throwFrom(connection.handle(), rc);
    m_stmt.reset(stmt);
}

void SqliteStatement::fail(int rc) const { throwFrom(m_connection->handle(), rc); }

void SqliteStatement::bind(int index, const QVariant& value)
{
    // Tested before the type, as a null of type int would otherwise be stored as 0.
    if (value.isNull())
        return bindNull(index);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Bool:
        return bindInteger(index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return bindReal(index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        check(sqlite3_bind_blob64(m_stmt.get(), index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT));
        return;
    }
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        check(sqlite3_bind_text64(m_stmt.get(), index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                  SQLITE_UTF8));
    }
    }
}

void SqliteStatement::bindNull(int index) { check(sqlite3_bind_null(m_stmt.get(), index)); }

void SqliteStatement::bindInteger(int index, qint64 value) { check(sqlite3_bind_int64(m_stmt.get(), index, value)); }

void SqliteStatement::bindReal(int index, double value)
{
    // SQLite would store NaN as NULL and keep infinities: neither is an amount.
    if (!std::isfinite(value))
        throw DatabaseError(
            QCoreApplication::translate("SqliteConnection", "A number that is not finite cannot be stored."));
    check(sqlite3_bind_double(m_stmt.get(), index, value));
}

void SqliteStatement::bindText(int index, QByteArrayView utf8)
{
    // A null view would bind NULL; an empty text stays a text.
    const char* data = utf8.data() ? utf8.data() : "";
    // SQLITE_STATIC means no copy is made: the caller's bytes must stay in place and unchanged
    // until the parameter is bound anew or the statement is reset() or destroyed.
    check(sqlite3_bind_text64(m_stmt.get(), index, data, sqlite3_uint64(utf8.size()), SQLITE_STATIC, SQLITE_UTF8));
}

void SqliteStatement::check(int rc) const
{
    if (rc != SQLITE_OK)
        fail(rc);
}

void SqliteStatement::bindAll(const QVariantList& args)
{
    // SQLite counts parameters from 1, so args[0] goes to the first. A parameter left without a
    // value is NULL in a new statement; a value too many fails.
    for (int i = 0; i < args.size(); ++i)
        bind(i + 1, args[i]);
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(rc);
}

void SqliteStatement::reset()
{
    // The result is dropped because it only repeats an error that step() has already thrown.
    // Bindings survive sqlite3_reset, so they are cleared separately and no value carries over to
    // the next round.
    sqlite3_reset(m_stmt.get());
    sqlite3_clear_bindings(m_stmt.get());
}

void SqliteStatement::run()
{
    while (step()) {
    }
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(m_stmt.get()); }
QString SqliteStatement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(m_stmt.get(), i)); }

int SqliteStatement::columnIndex(const QString& name) const
{
    if (m_columns.isEmpty()) {
        for (int i = 0; i < columnCount(); ++i)
            m_columns.insert(columnName(i), i);
    }
    const auto it = m_columns.constFind(name);
    if (it == m_columns.cend())
        throw DatabaseError(QStringLiteral("Result has no column \"%1\"").arg(name));
    return *it;
}

bool SqliteStatement::isNull(int i) const { return sqlite3_column_type(m_stmt.get(), i) == SQLITE_NULL; }

QString SqliteStatement::text(int i) const
{
    // The text is fetched before its size: fetching may convert the value to UTF-8, and the size
    // must be that of the converted form.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt.get(), i));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt.get(), i));
}

// Copies nothing: the view points into SQLite's memory and is valid only until the next step(), a
// reset or a conversion of the column.
std::string_view SqliteStatement::utf8(int i) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt.get(), i));
    return data ? std::string_view(data, size_t(sqlite3_column_bytes(m_stmt.get(), i))) : std::string_view();
}

// NULL reads as 0 here; optInteger tells the two apart.
qint64 SqliteStatement::integer(int i) const { return sqlite3_column_int64(m_stmt.get(), i); }
double SqliteStatement::real(int i) const { return sqlite3_column_double(m_stmt.get(), i); }

QVariant SqliteStatement::value(int i) const
{
    // Goes by the type of the stored value, not the column's declared type. NULL becomes an empty
    // QVariant, which bind() turns into NULL again.
    switch (sqlite3_column_type(m_stmt.get(), i)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return QVariant::fromValue<qint64>(integer(i));
    case SQLITE_FLOAT: return real(i);
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt.get(), i));
        return QByteArray(data, sqlite3_column_bytes(m_stmt.get(), i));
    }
    default: return text(i);
    }
}

// Writes a type byte per column, then 8 bytes for a number, or a 4-byte length and the bytes for a
// text or blob; NULL is the type byte alone. The row ("ab", NULL) takes 1 + 4 + 2 + 1 = 8 bytes.
// The type byte keeps 1 and 1.0 apart. Numbers are in the machine's own byte order.
void SqliteStatement::appendRow(QByteArray& out) const
{
    sqlite3_stmt* row = m_stmt.get();
    const int columns = sqlite3_column_count(row);
    for (int i = 0; i < columns; ++i) {
        const int type = sqlite3_column_type(row, i);
        out.append(char(type));
        if (type == SQLITE_INTEGER) {
            const qint64 v = sqlite3_column_int64(row, i);
            out.append(reinterpret_cast<const char*>(&v), sizeof v);
        } else if (type == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(row, i);
            out.append(reinterpret_cast<const char*>(&v), sizeof v);
        } else if (type != SQLITE_NULL) {
            // Length first, so that ("ab", "c") and ("a", "bc") differ.
            const void* data = type == SQLITE_BLOB ? sqlite3_column_blob(row, i) : sqlite3_column_text(row, i);
            const qint32 size = sqlite3_column_bytes(row, i);
            out.append(reinterpret_cast<const char*>(&size), sizeof size);
            out.append(static_cast<const char*>(data), size);
        }
    }
}

std::optional<QString> SqliteStatement::optText(int i) const
{
    if (isNull(i))
        return std::nullopt;
    return text(i);
}

std::optional<qint64> SqliteStatement::optInteger(int i) const
{
    if (isNull(i))
        return std::nullopt;
    return integer(i);
}

// Autocommit is off inside a transaction, so one opened there becomes a savepoint and its kind is
// ignored. Nested ones can share a name, as SQLite picks the innermost.
SqliteTransaction::SqliteTransaction(SqliteConnection& connection, Kind kind)
    : m_connection(connection), m_nested(sqlite3_get_autocommit(connection.handle()) == 0)
{
    // BEGIN IMMEDIATE takes the write lock now, so a busy file shows before any work is done;
    // BEGIN DEFERRED waits for the first access.
    if (m_nested)
        m_connection.execute(QStringLiteral("SAVEPOINT nested_transaction"));
    else
        m_connection.execute(kind == Kind::Write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN DEFERRED"));
}

SqliteTransaction::~SqliteTransaction()
{
    if (m_done)
        return;
    if (m_nested) {
        // Results are ignored, as a destructor must not throw. ROLLBACK TO undoes the changes but
        // leaves the savepoint open, so RELEASE has to follow.
        sqlite3_exec(m_connection.handle(), "ROLLBACK TO nested_transaction", nullptr, nullptr, nullptr);
        sqlite3_exec(m_connection.handle(), "RELEASE nested_transaction", nullptr, nullptr, nullptr);
    } else {
        sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqliteTransaction::commit()
{
    m_connection.execute(m_nested ? QStringLiteral("RELEASE nested_transaction") : QStringLiteral("COMMIT"));
    // Reached only when the statement succeeded: a COMMIT that fails throws first, and the
    // destructor then rolls back.
    m_done = true;
}

SqliteMappedReads::SqliteMappedReads(SqliteConnection& connection) : m_connection(connection)
{
    // As much as SQLite allows (2 GB in its default build); the rest of a larger file is read as usual.
    m_connection.execute(QStringLiteral("PRAGMA mmap_size = 2147418112"));
}

SqliteMappedReads::~SqliteMappedReads()
{
    // Unmaps the file and frees the page cache first, so that this memory is already free when
    // giveBackFreedMemory runs.
    sqlite3_exec(m_connection.handle(), "PRAGMA mmap_size = 0", nullptr, nullptr, nullptr);
    sqlite3_db_release_memory(m_connection.handle());
    giveBackFreedMemory();
}

SqliteSavepoint::SqliteSavepoint(SqliteConnection& connection, QString name)
    : m_connection(connection), m_name(std::move(name))
{
    // The name goes into the SQL unquoted, so it must be a plain identifier.
    m_connection.execute(QStringLiteral("SAVEPOINT ") + m_name);
}

SqliteSavepoint::~SqliteSavepoint()
{
    if (m_done)
        return;
    const QByteArray name = m_name.toUtf8();
    sqlite3_exec(m_connection.handle(), ("ROLLBACK TO " + name).constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(m_connection.handle(), ("RELEASE " + name).constData(), nullptr, nullptr, nullptr);
}

void SqliteSavepoint::release()
{
    // Inside a transaction this only merges the changes into it; a savepoint opened outside one is
    // a transaction itself, and this commits it.
    m_connection.execute(QStringLiteral("RELEASE ") + m_name);
    m_done = true;
}
