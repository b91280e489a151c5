#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

// A bounded queue from one thread that makes items to one that takes them:
// at most `most` wait between the two, and (when items are given a size)
// no more than `mostBytes` of them, the one last taken counted until
// done() (unless one alone is larger), so memory stays bounded however long
// the input and however large its items.
template <typename T>
class Handover {
public:
    explicit Handover(size_t most, size_t mostBytes = SIZE_MAX) : m_most(most), m_mostBytes(mostBytes) {}

    // Waits for room; false once the taker has stopped, and the item is dropped.
    bool put(T&& item, size_t bytes = 0)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] {
            return m_stopped || (m_items.size() < m_most && (m_bytes == 0 || m_bytes + bytes <= m_mostBytes));
        });
        if (m_stopped)
            return false;
        m_items.push_back({std::move(item), bytes});
        m_bytes += bytes;
        m_changed.notify_all();
        return true;
    }
    // No more items; a failure is thrown to the taker after the items before it.
    void finish(std::exception_ptr failure = nullptr)
    {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
        m_failure = failure;
        m_changed.notify_all();
    }
    // The next item, waiting for it; nothing after the last one.
    std::optional<T> take()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_items.empty() || m_finished; });
        if (m_items.empty()) {
            if (m_failure)
                std::rethrow_exception(std::exchange(m_failure, nullptr));
            return std::nullopt;
        }
        std::optional<T> item(std::move(m_items.front().first));
        m_bytes -= m_taken;
        m_taken = m_items.front().second;
        m_items.pop_front();
        m_changed.notify_all();
        return item;
    }
    // The taker is done with the item it took last.
    void done()
    {
        const std::lock_guard lock(m_mutex);
        m_bytes -= std::exchange(m_taken, 0);
        m_changed.notify_all();
    }
    // The taker wants no more: a waiting or later put() returns false.
    void stop()
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<T, size_t>> m_items; // with their sizes
    size_t m_most, m_mostBytes;
    size_t m_bytes = 0; // of the items waiting and the one taken last
    size_t m_taken = 0;
    bool m_finished = false, m_stopped = false;
    std::exception_ptr m_failure;
};

// Two stages at once: `produce` runs on a thread of its own and fills
// batches, `consume` takes them in order on the calling thread. A failure
// of `produce` is thrown after the batches made before it, the one it was
// filling included; a failure of `consume` stops `produce` at its next
// hand-over and is thrown once it has stopped.
//
// `produce(batch, handOver)` adds to `batch` and calls `handOver()` when
// it is full; what is left in it at the end is handed over too. With
// `bytesOf`, the batches waiting hold at most `maxBytes` together (or one
// batch, when it alone is larger).
template <typename Batch>
void readAhead(const std::function<void(Batch& batch, const std::function<void()>& handOver)>& produce,
               const std::function<void(Batch&)>& consume, const std::function<Batch()>& makeBatch, size_t maxBatches = 8,
               const std::function<size_t(const Batch&)>& bytesOf = {}, size_t maxBytes = SIZE_MAX)
{
    struct Stopped {};
    Handover<Batch> handover(maxBatches, maxBytes);
    std::thread producer([&] {
        Batch batch = makeBatch();
        const auto handOver = [&] {
            const size_t bytes = bytesOf ? bytesOf(batch) : 0;
            if (!handover.put(std::move(batch), bytes))
                throw Stopped{};
            batch = makeBatch();
        };
        try {
            produce(batch, handOver);
            if (!batch.isEmpty())
                handOver();
            handover.finish();
        } catch (const Stopped&) {
            handover.finish();
        } catch (...) {
            if (!batch.isEmpty())
                handover.put(std::move(batch), bytesOf ? bytesOf(batch) : 0);
            handover.finish(std::current_exception());
        }
    });
    try {
        while (std::optional<Batch> batch = handover.take()) {
            consume(*batch);
            batch.reset();
            handover.done();
        }
    } catch (...) {
        handover.stop();
        producer.join();
        throw;
    }
    producer.join();
}
