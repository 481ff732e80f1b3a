#pragma once

// Chinese money (branch 2): a currency symbol before an amount, amounts with 元, 角, 分 and
// their kin, and amounts followed by a Chinese currency name.

#include <string_view>

namespace talvex_textnorm::lang::zh::taggers {

struct Sink;

namespace money {

using Chars = std::u32string_view;

// Whether a money reading may follow a run of digits at `c`.
bool digit_follower(char32_t c);

void spans(Chars chars, size_t pos, Sink & sink);

}  // namespace money
}  // namespace talvex_textnorm::lang::zh::taggers
