/*
 * Keeps one crossing state per thread and lends it to one user at a time, from take_crossing until
 * give_crossing.
 */
#include "crossing.h"

#include "../../fatal.h"

namespace talvex_textnorm::lang::de {

namespace {

struct Slot {
    Crossing crossing;
    bool     in_use = false;
};

thread_local Slot SLOT;

}  // namespace

namespace detail {

Crossing & take_crossing() {
    if (SLOT.in_use) {
        fatal("crossing state used twice in one thread");
    }
    SLOT.in_use = true;
    return SLOT.crossing;
}

void give_crossing() {
    SLOT.in_use = false;
}

}  // namespace detail

void reset_crossing(Crossing & crossing, std::u32string_view chars) {
    if (crossing.text != chars) {
        // An equal text keeps its flags; the extra flag serves a candidate that ends at the text's
        // length.
        crossing.text.assign(chars);
        crossing.crossing_ends.assign(chars.size() + 1, false);
    }
}

}  // namespace talvex_textnorm::lang::de
