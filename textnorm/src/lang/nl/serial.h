#pragma once

// Dutch readings of serial codes («AB-123», "A4", «A1.2.3») and of powers of one letter
// («x²», «x^10»).

#include "cardinal.h"

#include <limits>
#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::nl::serial {

// The cardinal readings of a run of digits, then its digit-by-digit reading at 0.1.
Readings number(std::string_view digits);
// Codes first, then powers. Each piece of a code multiplies its readings, so past `bound`
// readings only the ones that can be chosen are kept: each cheaper than every one before it.
Readings parse(std::string_view text, size_t bound = std::numeric_limits<size_t>::max());

namespace simple_weights {
// 1 to 3 digits without a leading "0" ("0" allowed): 0.01 for 101 to 109, else 0.0.
std::optional<double> raw_weight(std::string_view text);
}  // namespace simple_weights

}  // namespace talvex_textnorm::lang::nl::serial
