#include "layout_pipeline.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <QImage>
#include <thread>

namespace report {

namespace {

// Blocks laid out as one job, and jobs in flight: large enough that the
// threads seldom wait on each other, small enough to keep memory flat.
constexpr size_t blocksPerBatch = 64;
constexpr size_t batchesInFlight = 24;

int layoutThreads()
{
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 2, 1, 3);
}

struct Batch {
    std::vector<LaidBlock> blocks;
    bool laid = false;
    std::exception_ptr error; // thrown while laying it out
};

// Thrown into the body once the pipeline stops early.
struct Stopped {};

class Pipeline : public BlockSink {
public:
    Pipeline(const ReportFontSet& fonts, qreal width) : m_fonts(fonts), m_width(width) {}

    ~Pipeline() { stop(); }

    void start(const std::function<void(BlockSink&)>& body)
    {
        const int threads = layoutThreads();
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this] { layBatches(); });
        m_threads.emplace_back([this, &body] { produce(body); });
    }

    // On the calling thread: every block in the body's order.
    void drain(const LayoutPipeline::Consume& consume)
    {
        for (;;) {
            std::unique_ptr<Batch> batch;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return (!m_queue.empty() && m_queue.front()->laid) || (m_produced && m_queue.empty()); });
                if (m_queue.empty())
                    break;
                batch = std::move(m_queue.front());
                m_queue.pop_front();
            }
            m_changed.notify_all(); // room for the body
            if (batch->error)
                std::rethrow_exception(batch->error);
            for (LaidBlock& b : batch->blocks)
                consume(b);
        }
        stop();
        if (m_bodyError)
            std::rethrow_exception(m_bodyError);
    }

    using BlockSink::add;
    void add(Block block) override
    {
        if (!m_open) {
            m_open = std::make_unique<Batch>();
            m_open->blocks.reserve(blocksPerBatch);
        }
        m_open->blocks.emplace_back().block = std::move(block);
        if (m_open->blocks.size() >= blocksPerBatch)
            submit();
    }

private:
    void submit()
    {
        if (!m_open)
            return;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_queue.size() < batchesInFlight || m_stopping; });
            if (m_stopping)
                throw Stopped{};
            m_toLay.push_back(m_open.get());
            m_queue.push_back(std::move(m_open));
        }
        m_changed.notify_all();
    }

    void produce(const std::function<void(BlockSink&)>& body)
    {
        try {
            body(*this);
            submit();
        } catch (const Stopped&) {
        } catch (...) {
            m_bodyError = std::current_exception();
        }
        {
            std::lock_guard lock(m_mutex);
            m_produced = true;
        }
        m_changed.notify_all();
    }

    void layBatches()
    {
        // A shaper and a 72 dpi device of this thread's own.
        QImage device(1, 1, QImage::Format_ARGB32);
        device.setDotsPerMeterX(2835);
        device.setDotsPerMeterY(2835);
        ReportFontSet fonts;
        {
            std::lock_guard lock(m_mutex);
            fonts = m_fonts;
        }
        BlockLayout layout(fonts, &device, m_width);
        for (;;) {
            Batch* batch = nullptr;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return !m_toLay.empty() || m_stopping; });
                if (m_stopping)
                    return;
                batch = m_toLay.front();
                m_toLay.pop_front();
            }
            try {
                layout.shaper().trimCache();
                for (LaidBlock& b : batch->blocks)
                    layout.lay(b);
            } catch (...) {
                batch->error = std::current_exception();
            }
            {
                std::lock_guard lock(m_mutex);
                batch->laid = true;
            }
            m_changed.notify_all();
        }
    }

    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        for (std::thread& t : m_threads)
            t.join();
        m_threads.clear();
    }

    const ReportFontSet& m_fonts;
    const qreal m_width;
    std::unique_ptr<Batch> m_open; // the body's batch being filled
    std::exception_ptr m_bodyError;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<Batch>> m_queue; // in the body's order
    std::deque<Batch*> m_toLay;
    bool m_produced = false;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace

void LayoutPipeline::run(const std::function<void(BlockSink&)>& body, const ReportFontSet& fonts, qreal width,
                         const Consume& consume)
{
    Pipeline pipeline(fonts, width);
    pipeline.start(body);
    pipeline.drain(consume);
}

} // namespace report
