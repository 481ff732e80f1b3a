#pragma once

// Slovak Roman numerals I to XXI read as ordinals after a context word or before a century
// word, and four capital words that look like numerals spelled letter by letter.

#include "mod.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::sk::roman {

// The given names of rulers and popes that a numeral may follow (masculine ordinal).
const std::vector<std::string> & rulers();
Text roman(std::string_view text);
// Each word of a masculine ordinal with the ending of another case: "devätnásty" as
// "devätnástom", "tretí" as "treťom", "deväťdesiaty" as "deväťdesiatych".
std::string with_ending(std::string_view masculine, std::string_view ending);
// Whether the text ends in a numeral and its point ("Karol IV.").
bool ends_in_numeral_point(std::string_view text);

}  // namespace talvex_textnorm::lang::sk::roman
