#pragma once

#include "pdf/block_layout.h"
#include "pdf/report_fonts.h"

#include <functional>

namespace report {

// A document body laid out on several threads while it is produced: the
// body runs on a thread of its own, its blocks are laid out a batch at a time
// by a few threads with shapers of their own, and come back in order on the
// calling thread, which places and draws them. A bounded number of batches
// is in flight, so memory does not grow with the body.
//
// A block with text the shapers draw through their own fallback fonts (not
// portable) comes back as laid out elsewhere: the caller lays it out again
// with its own shaper. What the body or `consume` throws comes back from
// run(), the first in the body's order.
class LayoutPipeline {
public:
    using Consume = std::function<void(LaidBlock&)>;
    static void run(const std::function<void(BlockSink&)>& body, const ReportFontSet& fonts, LayoutFrame frame,
                    const Consume& consume);
};

} // namespace report
