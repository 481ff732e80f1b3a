#pragma once

// Per-thread flags of the German classifier: the ends of candidates that cross the white
// space after their start, for the text classified last in this thread.

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::de {

struct Crossing {
    std::u32string    text;
    std::vector<bool> crossing_ends;  // one flag per position 0..text length
};

// Runs `use` with this thread's crossing state; a nested use is an internal failure.
template <class Use> auto with_crossing(Use && use);

namespace detail {
Crossing & take_crossing();
void       give_crossing();
}  // namespace detail

template <class Use> auto with_crossing(Use && use) {
    struct Lease {
        ~Lease() { detail::give_crossing(); }
    } lease;
    return use(detail::take_crossing());
}

// Starts a new text when `chars` differs from the one last seen.
void reset_crossing(Crossing & crossing, std::u32string_view chars);

}  // namespace talvex_textnorm::lang::de
