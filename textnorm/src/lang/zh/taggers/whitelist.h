#pragma once

// Chinese whitelist (branch 5): abbreviations written in ASCII letters and their readings.

#include "../../../text.h"

#include <bitset>
#include <string_view>

namespace talvex_textnorm::lang::zh::taggers {

struct Sink;

namespace whitelist {

using Chars = std::u32string_view;

// The rows as read, the table made from them (blanks of values as no-break spaces), and
// the ASCII characters its keys begin with.
const std::vector<std::vector<std::string>> & whitelist_rows();
const text::Table & table();
const std::bitset<128> & first();

// Whether a minus sign at `p` stands before an amount with no number or letter before it,
// a loss ("−200元", "：-¥200").
bool loss_sign_at(Chars chars, size_t p);
// Whether a discount with a point, read by its two digits, starts at p ("8.5折" 八五折).
bool discount_at(Chars chars, size_t p);
// Whether a word of a race's time or gap, or a distance, stands right before p ("用时", "落后", "10公里").
bool after_race_word(Chars chars, size_t p);
// Whether a time taken of hours, minutes and seconds starts at p ("以2:08:35完赛", "1:02:03.4").
bool time_taken_at(Chars chars, size_t p);

void spans(Chars chars, size_t pos, Sink & sink);

}  // namespace whitelist
}  // namespace talvex_textnorm::lang::zh::taggers
