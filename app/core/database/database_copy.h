#pragma once

#include <QString>

class SqliteConnection;

// Whole-file copies of the books, for safety copies and undo, made and put
// back through SQLite and its locks: nothing is ever renamed over a books
// file. All run on the database's worker thread, inside a job.

// The change counter of the books file, which SQLite bumps at every commit
// that changes it. Read under a lock of its own unless `connection` is in a
// transaction already.
quint32 fileChangeCounter(SqliteConnection& connection);

// Writes a consistent copy of the books file `booksPath` to the new file
// `copyPath`, read through a connection of its own (so the books' own
// connection may hold a write transaction meanwhile), and syncs it. Returns
// the books' change counter at the moment copied. Throws DatabaseError and
// leaves no `copyPath` behind then.
quint32 writeDatabaseCopy(const QString& booksPath, const QString& copyPath);

// Copies the books file of `books` to the new file `copyPath`, byte for byte
// under one read lock of `books`: the copy is whole and of one moment, and
// the lock lasts only as long as copying the bytes. Not synced: a copy to
// read from for a while, never to keep. `books` must have no transaction
// open. Returns the books' change counter at the moment copied. Throws
// DatabaseError and leaves no `copyPath` behind then.
quint32 writeReadingCopy(SqliteConnection& books, const QString& copyPath);

// Renames `from` to `to`, which must not exist yet, and syncs the folder.
// Throws DatabaseError when it cannot; both files stay as they were then.
void renameDurably(const QString& from, const QString& to);

// Puts the database file `copyPath` back into the books of `books` with
// SQLite's online backup API: the books file keeps its identity, the change
// commits through its rollback journal (a kill leaves the old or the new
// books), and every other connection sees it at its next read. Waits while
// another connection writes, then throws. Returns false, with nothing
// changed, when the books' change counter is no longer `expectedCounter`
// once they are locked: they changed after the caller last looked.
// `books` must have no transaction open.
bool putBackDatabase(SqliteConnection& books, const QString& copyPath, quint32 expectedCounter);
