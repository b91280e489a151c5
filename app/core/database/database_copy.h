#pragma once

#include <QString>

class AppDatabase;

// Whole-file copies of the books, for safety copies and undo. Both run on
// the database's worker thread, inside a job.

// Writes a consistent copy of `source` to `target` with SQLite's online
// backup API: under a temporary name beside it, synced, then renamed, so
// `target` is either whole or absent. Throws DatabaseError.
void copyDatabaseTo(AppDatabase& source, const QString& target);

// Replaces the file of `books` by the database file `replacement`: the
// connection is closed, the file is swapped atomically (a kill leaves the
// old or the new books), and the next statement opens the new one.
void replaceDatabaseFile(AppDatabase& books, const QString& replacement);
