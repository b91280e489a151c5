#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QException>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>

// Runs `work` on a thread of Qt's pool and resumes the caller with its value.
// A failure comes back as it was thrown (QtConcurrent alone would wrap a
// std::exception and hide its text). The value is moved out of the future,
// so a value that owns something (a report file) has no copy left behind.
template <typename F>
auto offThread(F work) -> QCoro::Task<std::invoke_result_t<F&>>
{
    using R = std::invoke_result_t<F&>;
    QFuture<R> future = QtConcurrent::run(std::move(work));
    try {
        if constexpr (std::is_void_v<R>)
            co_await future;
        else {
            co_await future;
            // Moved out, so no copy stays behind in the future's store.
            co_return future.takeResult();
        }
    } catch (const QUnhandledException& e) {
        if (e.exception())
            std::rethrow_exception(e.exception());
        throw;
    }
}
