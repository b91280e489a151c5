/*
 * Hands one buffer at a time to a worker thread and its result back, all under one mutex and
 * condition variable. start() swaps the input in and sets m_working, run() compresses it and
 * clears the flag, wait() blocks until then. Each start() after the first needs a wait() before
 * it.
 */
#include "pdf/pdf_deflate_thread.h"

#include <stdexcept>
#include <utility>

namespace report::pdf {

DeflateThread::DeflateThread() : m_thread([this] { run(); }) {}

DeflateThread::~DeflateThread()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void DeflateThread::start(std::string& data)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_working || !m_resultTaken)
            throw std::logic_error("DeflateThread::start: the result before was not taken");
        m_input.swap(data); // `data` takes the buffer compressed last
        data.clear();
        m_output = {};
        m_error = nullptr;
        m_working = true;
        m_resultTaken = false;
    }
    m_changed.notify_all();
}

std::string_view DeflateThread::wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_working; });
    m_resultTaken = true;
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
    return m_output;
}

void DeflateThread::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_working || m_stopping; });
        // Pending work wins over stopping, so a buffer already started is still compressed before
        // the destructor's join returns.
        if (!m_working)
            return;
        // Compressing without the lock is possible because start() refuses to touch m_input until
        // wait() has taken the result.
        lock.unlock();
        std::string_view output;
        std::exception_ptr error;
        try {
            output = m_deflater.deflate(m_input);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        m_output = output;
        m_error = error;
        m_working = false;
        m_changed.notify_all();
    }
}

} // namespace report::pdf
