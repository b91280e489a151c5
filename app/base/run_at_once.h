#pragma once

#include <exception>
#include <functional>
#include <thread>
#include <vector>

// Runs the jobs at once, the first on this thread and each other on a thread
// of its own, and returns when every one has ended; then throws the first
// failure in the jobs' order, if any.
inline void runAtOnce(const std::vector<std::function<void()>>& jobs)
{
    std::vector<std::exception_ptr> errors(jobs.size());
    const auto runOne = [&](size_t i) {
        try {
            jobs[i]();
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> threads; // joined when they go, also when starting one fails
        threads.reserve(jobs.size());
        for (size_t i = 1; i < jobs.size(); ++i)
            threads.emplace_back(runOne, i);
        if (!jobs.empty())
            runOne(0);
    }
    for (const std::exception_ptr& error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
}
