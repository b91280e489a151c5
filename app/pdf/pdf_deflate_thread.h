#pragma once

#include "pdf/pdf_object_writer.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace report::pdf {

// Compresses one buffer at a time on a thread of its own, so that a page's
// contents are compressed while the next page is laid out. The bytes come out
// as the Deflater makes them on any thread.
class DeflateThread {
public:
    DeflateThread();
    ~DeflateThread();
    DeflateThread(const DeflateThread&) = delete;
    DeflateThread& operator=(const DeflateThread&) = delete;

    // Starts compressing `data`, which is swapped for the buffer compressed
    // before (cleared, its capacity kept). Throws std::logic_error, changing
    // nothing, while the result before has not been taken by wait(): the
    // thread may still be reading that buffer.
    void start(std::string& data);
    // The compressed bytes of the data started last, valid until the next
    // start; a failure comes back as it was thrown.
    std::string_view wait();

private:
    void run();

    Deflater m_deflater;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_input;
    std::string_view m_output;
    std::exception_ptr m_error;
    bool m_working = false;
    bool m_resultTaken = true;
    bool m_stopping = false;
    std::thread m_thread; // last: started once the rest is set up
};

} // namespace report::pdf
