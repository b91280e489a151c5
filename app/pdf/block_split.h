#pragma once

#include "pdf/block_layout.h"

namespace report {

// Splitting a laid-out block that is taller than a page: its lines are
// parted where a page ends, each cell at the last of its lines that fits, and
// the rest moves up to start a block of its own on the next page.

// Whether a block of this kind can be split (rows, boxes and text).
bool splittable(const LaidBlock& laid);

// The least room a first part of the block needs: the first line of every
// cell that holds text, with its padding.
qreal firstPartHeight(const LaidBlock& laid);

// Keeps in `laid` what fits in `room` and moves the rest into `rest`. False,
// with both untouched, when the first line of a cell that holds text does not
// fit, or when parting its lines leaves one part empty.
bool splitBlock(LaidBlock& laid, qreal room, LaidBlock& rest);

} // namespace report
