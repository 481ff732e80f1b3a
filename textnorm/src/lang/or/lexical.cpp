/*
 * Answers whole-token lookups: Roman numerals by two fixed lists and abbreviations by a table
 * loaded on the first call. Both need an exact match, so case and blanks count.
 */
#include "lexical.h"

#include "../common.h"

#include <array>
#include <string>
#include <unordered_map>

namespace talvex_textnorm::lang::odia::lexical {

namespace {

constexpr std::array<std::string_view, 30> UP_TO_THIRTY = {
    "I",   "II",   "III",   "IV",  "V",   "VI",   "VII",   "VIII",   "IX",  "X",
    "XI",  "XII",  "XIII",  "XIV", "XV",  "XVI",  "XVII",  "XVIII",  "XIX", "XX",
    "XXI", "XXII", "XXIII", "XXIV", "XXV", "XXVI", "XXVII", "XXVIII", "XXIX", "XXX",
};

constexpr std::pair<std::string_view, unsigned> TENS[] = {
    {"XL", 40}, {"L", 50}, {"LX", 60}, {"LXX", 70}, {"LXXX", 80}, {"XC", 90},
};

}  // namespace

// There is no arithmetic on the letters: XIV is found at index 13 and gives 14, LX comes from
// TENS, and XXXI or XLV give nothing.
std::optional<unsigned> roman_value(std::string_view text) {
    for (size_t i = 0; i < UP_TO_THIRTY.size(); ++i) {
        if (text == UP_TO_THIRTY[i]) {
            return static_cast<unsigned>(i + 1);
        }
    }
    for (const auto & ten : TENS) {
        if (text == ten.first) {
            return ten.second;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> whitelist(std::string_view text) {
    static const std::unordered_map<std::string, std::string> ENTRIES = [] {
        std::unordered_map<std::string, std::string> entries;
        for (std::vector<std::string> & row : common::tab_rows("or-whitelist.tsv")) {
            if (row.size() >= 2) {
                // A key that occurs twice keeps the replacement of its later row.
                entries[std::move(row[0])] = std::move(row[1]);
            }
        }
        return entries;
    }();
    const auto found = ENTRIES.find(std::string(text));
    if (found == ENTRIES.end()) {
        return std::nullopt;
    }
    // The view points into the static map, which does not change after it is built.
    return std::string_view(found->second);
}

}  // namespace talvex_textnorm::lang::odia::lexical
