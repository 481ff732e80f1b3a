#pragma once

// Ordinals written as digits and the ending "واں" or "ویں" (5واں, 21ویں).

#include "cardinal.h"

#include <functional>

namespace talvex_textnorm::lang::ur::taggers::ordinal {

inline constexpr std::u32string_view ENDINGS[] = {U"واں", U"ویں"};

void classify(std::u32string_view chars, size_t start, Sink & sink);

// Every reading of the whole of `chars` as an ordinal.
void enumerate_graph(std::u32string_view chars, const std::function<void(cardinal::Reading)> & on_reading);

}  // namespace talvex_textnorm::lang::ur::taggers::ordinal
