#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

// The user's yes or no that a job on the database's worker waits for while
// it holds its transaction open. The first answer given counts; a job that
// has waited its limit takes the silence as no.
class PendingAnswer {
public:
    void give(bool yes)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_answer)
            m_answer = yes;
        m_given.notify_all();
    }

    // The answer, or nothing when none came within `limit`.
    std::optional<bool> waitFor(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(m_mutex);
        m_given.wait_for(lock, limit, [this] { return m_answer.has_value(); });
        return m_answer;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_given;
    std::optional<bool> m_answer;
};
