#pragma once

#include "database/app_database.h"
#include "database/pending_answer.h"

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <QCoroFuture>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSemaphore>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>

// Owns one AppDatabase and one worker thread: a serial queue of jobs.
//   auto heads = co_await db.run([](AppDatabase& d) { return d.accountHeads().select(); });
// Jobs run one at a time in the order given; an exception thrown by a job is
// rethrown at its co_await.
class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(std::unique_ptr<AppDatabase> db, QString label = {}, QObject* parent = nullptr);
    ~Database() override; // waits for the queued jobs, then closes the connection

    template <typename F>
    auto run(F job) -> QCoro::Task<std::invoke_result_t<F&, AppDatabase&>>
    {
        using R = std::invoke_result_t<F&, AppDatabase&>;
        auto outcome = std::make_shared<Outcome<R>>();
        AppDatabase* db = m_db.get();
        // The job (and what it captured) is destroyed on the worker before the
        // future finishes, never while the awaiting caller already goes on.
        QFuture<void> done = QtConcurrent::run(&m_worker, [outcome, db, job = std::make_unique<F>(std::move(job))]() mutable {
            runInto(*outcome, *job, *db);
            job.reset();
        });
        co_await done;
        if constexpr (std::is_void_v<R>)
            takeFrom(*outcome);
        else
            co_return takeFrom(*outcome);
    }

    // Blocks until the job has run; for the command line and tests only.
    // A job waiting for the user's answer is answered no first: whoever
    // blocks cannot also answer, and nothing may wait on a dialog.
    template <typename F>
    auto runSync(F job) -> std::invoke_result_t<F&, AppDatabase&>
    {
        using R = std::invoke_result_t<F&, AppDatabase&>;
        declineWaitingAnswer();
        auto outcome = std::make_shared<Outcome<R>>();
        AppDatabase* db = m_db.get();
        // Not QFuture::waitForFinished: it may run a job that has not started
        // yet on the calling thread, out of order.
        QSemaphore finished;
        m_worker.start([outcome, db, &job, &finished]() {
            runInto(*outcome, job, *db);
            finished.release();
        });
        finished.acquire();
        return takeFrom(*outcome);
    }

    // Queues a job nobody waits for; a failure is written to standard error.
    template <typename F>
    void post(F job)
    {
        AppDatabase* db = m_db.get();
        (void)QtConcurrent::run(&m_worker, [db, label = m_label, job = std::move(job)]() mutable {
            try {
                job(*db);
            } catch (const std::exception& e) {
                reportBackgroundFailure(label, e.what());
            }
        });
    }

    // run() for a job that waits on the worker for the user's `answer`
    // (holding its transaction open while the user decides; the other jobs
    // wait their turn). Until the job has ended, runSync and closing answer
    // it no, even before it begins to wait.
    template <typename F>
    auto runAsking(std::shared_ptr<PendingAnswer> answer, F job) -> QCoro::Task<std::invoke_result_t<F&, AppDatabase&>>
    {
        awaitAnswer(answer);
        struct Forget {
            QPointer<Database> db;
            const PendingAnswer* answer;
            ~Forget()
            {
                if (db)
                    db->forgetAnswer(answer);
            }
        } forget{this, answer.get()};
        co_return co_await run(std::move(job));
    }

    QString label() const { return m_label; }
    QString path() const { return m_db->path(); }

private:
    static void reportBackgroundFailure(const QString& label, const char* what);
    void declineWaitingAnswer();
    void awaitAnswer(std::shared_ptr<PendingAnswer> answer);
    void forgetAnswer(const PendingAnswer* answer);

    template <typename R>
    struct Outcome {
        std::optional<R> value;
        std::exception_ptr error;
    };
    template <typename R>
        requires std::is_void_v<R>
    struct Outcome<R> {
        std::exception_ptr error;
    };

    // Runs the job on the worker and keeps its value or its exception.
    template <typename R, typename F>
    static void runInto(Outcome<R>& outcome, F& job, AppDatabase& db)
    {
        try {
            if constexpr (std::is_void_v<R>)
                job(db);
            else
                outcome.value.emplace(job(db));
        } catch (...) {
            outcome.error = std::current_exception();
        }
    }

    // Back on the caller's side: the value, or the job's exception rethrown.
    template <typename R>
    static R takeFrom(Outcome<R>& outcome)
    {
        if (outcome.error)
            std::rethrow_exception(outcome.error);
        if constexpr (!std::is_void_v<R>)
            return std::move(*outcome.value);
    }

    std::unique_ptr<AppDatabase> m_db;
    std::mutex m_waitingMutex;
    std::shared_ptr<PendingAnswer> m_awaited; // the answer a job on the worker waits for
    QThreadPool m_worker;
    QString m_label;
};
