#include "pdf/layout_pipeline.h"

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
constexpr size_t batchesInFlight = 12;

int layoutThreads()
{
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 3, 1, 4);
}

// Batches are used again rather than freed: the body's thread drops each
// block it made when it puts another in its place, and lines keep their
// memory for the next use. Memory given back by the thread that took it costs
// the least; frees of another thread's memory would contend for its
// allocator. One block's memory at a time goes back just before the next
// block takes it: a whole batch at once overflows the allocator's per-thread
// caches, and every row's array of cells then sweeps up what overflowed.
struct Batch {
    std::vector<LaidBlock> blocks; // the first `count` are this batch's
    size_t count = 0;
    bool laid = false;
    std::exception_ptr error; // thrown while laying it out

    void clear()
    {
        count = 0;
        laid = false;
        error = nullptr;
    }
};

// Asks for the memory whose reference counts dropping a row updates: each
// cell's paragraph list and text. The layout threads read them last, so each
// update must first take its line back from them, one after another; asked
// for a row ahead, the lines come meanwhile and together.
void prefetchRelease(const Block& block)
{
    const RowBlock* row = std::get_if<RowBlock>(&block);
    if (const auto* box = std::get_if<BoxBlock>(&block))
        row = &box->content;
    if (!row)
        return;
    // An array's header (its count) sits just before its first element.
    auto header = [](const void* data) { __builtin_prefetch(static_cast<const char*>(data) - 16, 1); };
    for (const Cell& cell : row->cells) {
        if (cell.paragraphs.isEmpty())
            continue;
        header(cell.paragraphs.constData());
        for (const Paragraph& p : cell.paragraphs)
            header(p.text.constData());
    }
}

// Thrown into the body once the pipeline stops early.
struct Stopped {};

class Pipeline : public BlockSink {
public:
    Pipeline(const ReportFontSet& fonts, LayoutFrame frame) : m_fonts(fonts), m_frame(frame) {}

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
                m_ready.wait(lock, [this] {
                    return (!m_queue.empty() && m_queue.front()->laid) || (m_produced && m_queue.empty());
                });
                if (m_queue.empty())
                    break;
                batch = std::move(m_queue.front());
                m_queue.pop_front();
            }
            m_room.notify_one();
            if (batch->error)
                std::rethrow_exception(batch->error);
            for (size_t i = 0; i < batch->count; ++i)
                consume(batch->blocks[i]);
            std::lock_guard lock(m_mutex);
            m_spent.push_back(std::move(batch));
        }
        stop();
        if (m_bodyError)
            std::rethrow_exception(m_bodyError);
    }

    using BlockSink::add;
    void add(Block block) override
    {
        if (!m_open)
            m_open = spentOrNew();
        if (m_open->count < m_open->blocks.size()) {
            m_open->blocks[m_open->count].block = std::move(block);
            if (m_open->count + 1 < m_open->blocks.size())
                prefetchRelease(m_open->blocks[m_open->count + 1].block);
        } else
            m_open->blocks.emplace_back().block = std::move(block);
        if (++m_open->count >= blocksPerBatch)
            submit();
    }

private:
    // A batch drawn already, else a new one.
    std::unique_ptr<Batch> spentOrNew()
    {
        std::unique_ptr<Batch> batch;
        {
            std::lock_guard lock(m_mutex);
            if (!m_spent.empty()) {
                batch = std::move(m_spent.front());
                m_spent.pop_front();
            }
        }
        if (!batch) {
            batch = std::make_unique<Batch>();
            batch->blocks.reserve(blocksPerBatch);
        }
        batch->clear();
        return batch;
    }

    void submit()
    {
        if (!m_open)
            return;
        {
            std::unique_lock lock(m_mutex);
            m_room.wait(lock, [this] { return m_queue.size() < batchesInFlight || m_stopping; });
            if (m_stopping)
                throw Stopped{};
            m_toLay.push_back(m_open.get());
            m_queue.push_back(std::move(m_open));
        }
        m_work.notify_one();
    }

    void produce(const std::function<void(BlockSink&)>& body)
    {
        try {
            body(*this);
            submit();
        } catch (const Stopped&) {
        } catch (...) {
            m_bodyError = std::current_exception();
            try {
                submit(); // the blocks before the failure are drawn first, as their own failures come first
            } catch (const Stopped&) {
            }
        }
        {
            std::lock_guard lock(m_mutex);
            m_produced = true;
        }
        m_ready.notify_one();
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
        BlockLayout layout(fonts, &device, m_frame);
        for (;;) {
            Batch* batch = nullptr;
            {
                std::unique_lock lock(m_mutex);
                m_work.wait(lock, [this] { return !m_toLay.empty() || m_stopping; });
                if (m_stopping)
                    return;
                batch = m_toLay.front();
                m_toLay.pop_front();
            }
            try {
                layout.shaper().trimCache();
                for (size_t i = 0; i < batch->count; ++i)
                    layout.lay(batch->blocks[i]);
            } catch (...) {
                batch->error = std::current_exception();
            }
            {
                std::lock_guard lock(m_mutex);
                batch->laid = true;
            }
            m_ready.notify_one();
        }
    }

    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        for (std::condition_variable* c : {&m_work, &m_room, &m_ready})
            c->notify_all();
        for (std::thread& t : m_threads)
            t.join();
        m_threads.clear();
    }

    const ReportFontSet& m_fonts;
    const LayoutFrame m_frame;
    std::unique_ptr<Batch> m_open; // the body's batch being filled
    std::exception_ptr m_bodyError;
    std::mutex m_mutex;
    // Each waits on its own, so that a change wakes only a thread that can act on it.
    std::condition_variable m_work;  // layout threads: a batch to lay out
    std::condition_variable m_room;  // the body: room for another batch
    std::condition_variable m_ready; // the drawing thread: the next batch laid out, or the end
    std::deque<std::unique_ptr<Batch>> m_queue; // in the body's order
    std::deque<Batch*> m_toLay;
    std::deque<std::unique_ptr<Batch>> m_spent; // drawn, for the body to fill again
    bool m_produced = false;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace

void LayoutPipeline::run(const std::function<void(BlockSink&)>& body, const ReportFontSet& fonts, LayoutFrame frame,
                         const Consume& consume)
{
    Pipeline pipeline(fonts, frame);
    pipeline.start(body);
    pipeline.drain(consume);
}

} // namespace report
