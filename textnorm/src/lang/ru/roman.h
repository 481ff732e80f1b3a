#pragma once

// Roman numerals from I to C where the context shows a number: after a paragraph sign, a
// numbered noun or a ruler's name, and before a century noun; spoken as agreeing ordinals.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ru::roman {

// The value of a whole numeral in standard subtractive capitals, 1 to 100.
std::optional<unsigned> parse_roman(std::string_view text);

class RomanClassifier {
public:
    static void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out);
};

// The spoken words of a candidate's span (blanks as U+00A0), or none.
std::optional<std::string> reading(std::string_view span);

}  // namespace talvex_textnorm::lang::ru::roman
