#pragma once

#include <exception>
#include <optional>
#include <QCoroTask>
#include <type_traits>

// Drives a task to its end in a nested event loop, for the command line
// and tests. Unlike QCoro::waitFor (0.8), a failure of the task is rethrown
// here instead of leaving the loop running forever.
template <typename T>
T blockingWait(QCoro::Task<T> task)
{
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor([](QCoro::Task<T> t, std::exception_ptr& e) -> QCoro::Task<> {
            try {
                co_await std::move(t);
            } catch (...) {
                e = std::current_exception();
            }
        }(std::move(task), error));
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> value;
        QCoro::waitFor([](QCoro::Task<T> t, std::optional<T>& v, std::exception_ptr& e) -> QCoro::Task<> {
            try {
                v.emplace(co_await std::move(t));
            } catch (...) {
                e = std::current_exception();
            }
        }(std::move(task), value, error));
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
}
