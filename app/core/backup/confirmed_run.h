#pragma once

#include "backup/change_preview.h"
#include "backup/import_result.h"
#include "backup/safety_copies.h"

#include <chrono>
#include <memory>
#include <optional>
#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QFuture>
#include <QString>

class Database;
class PendingAnswer;

// A workbook run (merge, restore, overwrite, migration) done once for its
// confirmation: on the database's worker, inside a safeguarded change, the
// run is measured (ChangePreview::measure) and its figures handed over;
// then its transaction stays open until the user answers: committed on
// yes; rolled back on no, when the run was refused, or when no answer came
// within `answerLimit`.
//
// Meanwhile the program's other database jobs wait their turn (the home
// screen reloads after the answer), and other programs see the books as
// they were until the commit, but only while the change fits the page
// cache: a larger one (a restore of a million vouchers) has taken the
// exclusive lock, and their reads get "database is locked" after waiting
// five seconds. The limit bounds that; a caller that blocks for the
// worker (closing the program) answers no first.
class ConfirmedRun {
public:
    static constexpr std::chrono::minutes answerLimit{5};

    struct Request {
        QString workbook;
        ChangePreview::Kind kind;
        ChangePreview::Operation operation;
        QDate periodStart, periodEnd;
        QDateTime at;         // when the safety copy is taken
        QString safetyName;   // as it names the operation: "restore"
        std::chrono::milliseconds waitAtMost = answerLimit;
    };
    struct Outcome {
        enum class Ending { Committed, Declined, Refused, Expired };
        Ending ending = Ending::Declined;
        ImportResult result;
        std::optional<SafetyCopy> copy; // when committed and the books keep copies
    };

    // Queues the run on `db`'s worker at once.
    ConfirmedRun(Database& db, Request request);
    ~ConfirmedRun(); // unanswered: no
    ConfirmedRun(const ConfirmedRun&) = delete;
    ConfirmedRun& operator=(const ConfirmedRun&) = delete;

    // The figures, or what the run threw (SafetyCopyFailure when the copy
    // could not be written; the change then never began).
    QCoro::Task<ChangePreview> preview();
    void answer(bool yes);
    // Once answered, how it ended; throws what the commit threw.
    QCoro::Task<Outcome> outcome();

private:
    std::shared_ptr<PendingAnswer> m_answer;
    QFuture<ChangePreview> m_preview;
    QCoro::Task<Outcome> m_running;
};
