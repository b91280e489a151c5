#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <thread>
#include <unistd.h>

// The resident size of this process in kilobytes.
inline long rssKb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the program's heap holds in use (glibc's figure), in megabytes.
inline double heapInUseMb()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

// Samples the resident size every 2 ms on a thread of its own and keeps the
// highest, so that a peak between two reads of the caller is not missed.
class PeakRss {
public:
    PeakRss() : m_peak(rssKb()), m_thread([this] {
        while (!m_stop) {
            m_peak = std::max(m_peak.load(), rssKb());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }) {}
    ~PeakRss() { stop(); }
    long stop()
    {
        if (!m_stop.exchange(true))
            m_thread.join();
        return std::max(m_peak.load(), rssKb());
    }

private:
    std::atomic<long> m_peak;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

