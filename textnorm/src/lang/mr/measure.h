#pragma once

// The Marathi measure tagger: a number or range with a unit ("5 किमी", "10-20 cm"),
// decimals, quarter quantities of durations ("1.5 तास" as दीड तास) and products
// ("10 x 20"); the address readings run in the same call.

#include "../../lattice.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::mr::measure {

// The place-name and keyword address readings run first when their hints are set.
void classify_hinted(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, bool city_hint,
                     bool address_hint, bool times_hint);

// Whether some unit or quarter key ends with `c`, and whether `c` may stand in a measure.
bool unit_end(char32_t c);
bool number_char(char32_t c);

}  // namespace talvex_textnorm::lang::mr::measure
