#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Two stages at once: `produce` runs on a thread of its own and fills
// batches, `consume` takes them in order on the calling thread. At most
// `maxBatches` wait between the two, so memory stays bounded however long
// the input. A failure of `produce` is thrown after the batches made
// before it, the one it was filling included; a failure of `consume`
// stops `produce` at its next hand-over and is thrown once it has stopped.
//
// `produce(batch, handOver)` adds to `batch` and calls `handOver()` when
// it is full; what is left in it at the end is handed over too.
template <typename Batch>
void readAhead(const std::function<void(Batch& batch, const std::function<void()>& handOver)>& produce,
               const std::function<void(Batch&)>& consume, const std::function<Batch()>& makeBatch = [] { return Batch(); },
               size_t maxBatches = 8)
{
    struct Stopped {};
    struct Channel {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<Batch> batches;
        bool done = false, stop = false;
        std::exception_ptr failure;
    } channel;

    std::thread producer([&] {
        Batch batch = makeBatch();
        const auto handOver = [&] {
            std::unique_lock lock(channel.mutex);
            channel.changed.wait(lock, [&] { return channel.stop || channel.batches.size() < maxBatches; });
            if (channel.stop)
                throw Stopped{};
            channel.batches.push_back(std::move(batch));
            channel.changed.notify_all();
            lock.unlock();
            batch = makeBatch();
        };
        try {
            produce(batch, handOver);
            if (!batch.isEmpty())
                handOver();
        } catch (const Stopped&) {
        } catch (...) {
            const std::lock_guard lock(channel.mutex);
            if (!batch.isEmpty())
                channel.batches.push_back(std::move(batch));
            channel.failure = std::current_exception();
        }
        const std::lock_guard lock(channel.mutex);
        channel.done = true;
        channel.changed.notify_all();
    });

    try {
        for (;;) {
            std::optional<Batch> batch;
            {
                std::unique_lock lock(channel.mutex);
                channel.changed.wait(lock, [&] { return !channel.batches.empty() || channel.done; });
                if (channel.batches.empty())
                    break;
                batch.emplace(std::move(channel.batches.front()));
                channel.batches.pop_front();
                channel.changed.notify_all();
            }
            consume(*batch);
        }
    } catch (...) {
        {
            const std::lock_guard lock(channel.mutex);
            channel.stop = true;
            channel.changed.notify_all();
        }
        producer.join();
        throw;
    }
    producer.join();
    if (channel.failure)
        std::rethrow_exception(channel.failure);
}
