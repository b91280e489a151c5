#pragma once

#include <functional>

class AppDatabase;
class SqliteConnection;

// Runs `body` with one read transaction on a read-only connection of its
// own to the books' file, whose page cache is small and which maps
// nothing: a read of the whole books (an export) then passes through a few
// megabytes instead of filling the main connection's cache or the
// process's memory. In-memory books, and books with a transaction open
// (whose changes only their own connection sees), are read on their own
// connection. Waits for a lock as the books' connection does.
void streamedRead(AppDatabase& db, const std::function<void(SqliteConnection&)>& body);
