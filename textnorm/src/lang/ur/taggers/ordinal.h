#pragma once

// Ordinals written as digits and the ending "واں" or "ویں" (5واں, 21ویں).

#include "cardinal.h"

#include <functional>

namespace talvex_textnorm::lang::ur::taggers::ordinal {

inline constexpr std::u32string_view ENDINGS[] = {U"واں", U"ویں"};
// The last characters of every ordinal ending: واں and ویں, the English ones (21st) and those
// of the irregular ones (3را, 3ری, 3رے).
inline constexpr std::u32string_view LAST_CHARS = U"ںtdhایے";

void classify(std::u32string_view chars, size_t start, Sink & sink);

// Every reading of the whole of `chars` as an ordinal.
void enumerate_graph(std::u32string_view chars, const std::function<void(cardinal::Reading)> & on_reading);

}  // namespace talvex_textnorm::lang::ur::taggers::ordinal
