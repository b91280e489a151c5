#pragma once

#include "blocking_wait.h"

// Tests drive tasks to their end with the core's blocking wait, which
// rethrows a task's failure (QCoro::waitFor would hang on it).
template <typename T>
T waitForTask(QCoro::Task<T> task)
{
    return blockingWait(std::move(task));
}
