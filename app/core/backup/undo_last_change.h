#pragma once

#include "backup/safety_copies.h"

#include <QCoroTask>
#include <QDateTime>

class AppDatabase;
class Database;

struct UndoneChange {
    SafetyCopy putBack;  // the copy the books are now
    SafetyCopy undoCopy; // the books as they were before the undo
};

// Puts back the newest safety copy of the books, after taking a safety copy
// ("undo") of the books as they are, so that the undo can be undone. The
// copy goes back through SQLite into the books' own connection, so other
// connections and programs see it at their next read, and a change that
// commits while the undo starts is kept in the undo's own copy. Throws, with
// the books unchanged and no copy left, when there is nothing to put back,
// the copy cannot be put back, or another program keeps changing the books.
UndoneChange undoLastChange(AppDatabase& books, const QDateTime& now); // on the database's worker
QCoro::Task<UndoneChange> undoLastChange(Database& db, QDateTime now);
