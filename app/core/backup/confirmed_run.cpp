/*
 * Runs a workbook change once and keeps its transaction open on the database's worker while the
 * user decides. The constructor queues runHeld(), which passes the figures out through a promise,
 * then blocks on the shared PendingAnswer and commits only on a yes. The caller awaits preview(),
 * calls answer(), and then awaits outcome().
 */
#include "backup/confirmed_run.h"

#include "backup/safeguarded_change.h"
#include "database/database.h"
#include "database/pending_answer.h"

#include <QCoroFuture>
#include <QPromise>

namespace {

using Outcome = ConfirmedRun::Outcome;
using Ending = Outcome::Ending;

// On the worker: the change, its figures handed over, then the answer awaited with the transaction open.
Outcome runHeld(AppDatabase& db, const ConfirmedRun::Request& request, QPromise<ChangePreview>& figures,
                PendingAnswer& answer)
{
    // Declared outside the try block so that the open change outlives the measuring; each return
    // without commit() drops it and so gives up the changes.
    std::optional<SafeguardedChange> change;
    ImportResult result;
    try {
        change.emplace(db, request.at, request.safetyName);
        ChangePreview preview =
            ChangePreview::measure(db, request.workbook, request.kind, request.operation, request.periodStart, request.periodEnd);
        // Copied before the preview is moved away, since the outcome needs it too.
        result = preview.result;
        figures.addResult(std::move(preview));
        figures.finish();
    } catch (...) {
        figures.setException(std::current_exception());
        figures.finish();
        return {Ending::Declined, {}, std::nullopt}; // the failure is told through the figures
    }
    if (result.refused)
        return {Ending::Refused, result, std::nullopt};
    const std::optional<bool> yes = answer.waitFor(request.waitAtMost);
    if (!yes)
        return {Ending::Expired, result, std::nullopt};
    if (!*yes)
        return {Ending::Declined, result, std::nullopt};
    std::optional<SafetyCopy> copy = change->commit();
    return {Ending::Committed, result, std::move(copy)};
}

} // namespace

ConfirmedRun::ConfirmedRun(Database& db, Request request) : m_answer(std::make_shared<PendingAnswer>())
{
    // Shared because QPromise cannot be copied, and the queued job must keep it alive after the
    // constructor returns.
    auto figures = std::make_shared<QPromise<ChangePreview>>();
    figures->start();
    m_preview = figures->future();
    m_running = db.runAsking(m_answer, [request = std::move(request), figures, answer = m_answer](AppDatabase& d) {
        return runHeld(d, request, *figures, *answer);
    });
}

// Releases a worker still waiting for an answer, which would otherwise hold the transaction until
// the time limit.
ConfirmedRun::~ConfirmedRun() { m_answer->give(false); }

QCoro::Task<ChangePreview> ConfirmedRun::preview()
{
    ChangePreview figures = co_await m_preview;
    co_return figures;
}

void ConfirmedRun::answer(bool yes) { m_answer->give(yes); }

QCoro::Task<ConfirmedRun::Outcome> ConfirmedRun::outcome()
{
    // The task is moved out, so outcome() can be awaited only once.
    Outcome done = co_await std::move(m_running);
    co_return done;
}
