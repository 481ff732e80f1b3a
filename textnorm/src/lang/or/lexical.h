#pragma once

// Whole-token lookups: Roman numeral values and the fixed replacements of abbreviations
// and symbols.

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::odia::lexical {

// Rulers and the pope, in Odia and then in English, pair by pair: a Roman numeral after
// one of them is a number.
inline constexpr std::string_view REGNAL_WORDS[] = {
    "ଲୁଇ", "Louis", "ହେନେରୀ", "Henry", "ଜର୍ଜ", "George", "ଏଡୱାର୍ଡ", "Edward",
    "ଚାର୍ଲସ", "Charles", "ଏଲିଜାବେଥ", "Elizabeth", "ପୋପ", "Pope",
};

// The value of an upper-case Roman numeral of 1 to 30 or a ten up to 90.
std::optional<unsigned> roman_value(std::string_view text);
// The replacement of a whole abbreviation or symbol.
std::optional<std::string_view> whitelist(std::string_view text);

}  // namespace talvex_textnorm::lang::odia::lexical
