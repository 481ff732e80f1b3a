#pragma once

// Numbers with a decimal point, a large-quantity word joined to them (5لاکھ), or both.

#include "sink.h"

#include <string_view>

namespace talvex_textnorm::lang::ur::taggers::decimal {

inline constexpr std::u32string_view QUANTITIES[] = {U"ہزار", U"لاکھ", U"کروڑ", U"ارب", U"کھرب"};

void classify(std::u32string_view chars, size_t start, Sink & sink);

}  // namespace talvex_textnorm::lang::ur::taggers::decimal
