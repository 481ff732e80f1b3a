#pragma once

// Reading-monitor records the backbone's decode step reads.

#include <cstdint>

namespace kavel3_laci {

// An attention head (attention-layer index and query head) and the inclusive
// range of text positions, counted from the first row of the probe's text span,
// that the head may attend to during a decode step.
struct HeadWindow {
    int32_t layer = 0;
    int32_t head = 0;
    int32_t first = 0;
    int32_t last = 0;
};

}  // namespace kavel3_laci
