#include "pdf/pdf_deflate_thread.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <string>

using report::pdf::DeflateThread;

namespace {

std::string inflated(std::string_view deflated, size_t size)
{
    std::string out(size, '\0');
    uLongf length = size;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                         reinterpret_cast<const Bytef*>(deflated.data()), deflated.size()),
              Z_OK);
    out.resize(length);
    return out;
}

} // namespace

// The thread reads the buffer it was given until its result is taken: a
// second start before then would swap that buffer under it.
TEST(DeflateThread, AStartBeforeTheResultIsTakenIsRefusedAndTheRunningOneStaysWhole)
{
    DeflateThread thread;
    const std::string first(200000, 'a');
    std::string page = first;
    thread.start(page);
    EXPECT_TRUE(page.empty()); // handed back the (empty) buffer compressed before

    std::string next = "BT /F1 12 Tf ET";
    EXPECT_THROW(thread.start(next), std::logic_error);
    EXPECT_EQ(next, "BT /F1 12 Tf ET");
    EXPECT_EQ(inflated(thread.wait(), first.size()), first);

    thread.start(next);
    EXPECT_EQ(next.size(), 0u);
    EXPECT_EQ(inflated(thread.wait(), 64), "BT /F1 12 Tf ET");
}
