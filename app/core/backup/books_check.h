#pragma once

class AppDatabase;

namespace BooksCheck {

// Refuses to write into a books file that SQLite finds damaged (PRAGMA
// quick_check): writing into it would only spread the damage. Throws
// DatabaseError "The books file is damaged (…); restore a backup."; a busy
// or locked file fails with SQLite's own error as any statement would.
void requireIntact(AppDatabase& db);

} // namespace BooksCheck
