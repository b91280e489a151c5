#pragma once

#include "base/blocking_wait.h"

#include <functional>

// Tests drive tasks to their end with the core's blocking wait, which
// rethrows a task's failure (QCoro::waitFor would hang on it).
template <typename T>
T waitForTask(QCoro::Task<T> task)
{
    return blockingWait(std::move(task));
}

// Runs the event loop until `done` holds (true) or 30 seconds pass (false):
// for operations a screen starts on its own, without a task to wait for.
bool waitUntil(const std::function<bool()>& done);
