#pragma once

// Telugu measures: a number and a unit symbol ("5 km", "1kg", "2.5 GB", "5-10 cm"), the unit
// spoken in its singular after one and in its plural otherwise; rate units ("60 km/h")
// with the word of their rate before the number ("గంటకు").

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::te::measure {

constexpr int32_t MEASURE_ID = 7;

// Whether `c` may stand in a measure span.
bool possible_char(char32_t c);
// The farthest byte end of a unit symbol that starts within the number characters at the
// beginning of `text`; nothing when none does.
std::optional<size_t> last_possible_end(std::string_view text);

// Whether `text` is a lone digit with K glued to it, which names a screen resolution ("4K"),
// not kelvins.
bool screen_resolution(std::string_view text);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::te::measure
