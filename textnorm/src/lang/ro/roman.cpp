/*
 * Looks an upper-case numeral up in a fixed table and words it as an ordinal, passing on an empty
 * result from either step.
 */
#include "roman.h"

#include "../common.h"
#include "ordinal.h"

#include <array>

namespace talvex_textnorm::lang::ro::roman {

namespace {

constexpr std::array<std::string_view, 25> NUMERALS = {
    "I",   "II",   "III",   "IV",  "V",  "VI",  "VII",  "VIII",  "IX",  "X",   "XI",   "XII",  "XIII",
    "XIV", "XV",   "XVI",   "XVII", "XVIII", "XIX", "XX", "XXI", "XXII", "XXIII", "XXIV", "XXV",
};

}  // namespace

std::optional<unsigned> value(std::string_view text) {
    // XXX is tested apart because the table stops at XXV and a value is its index plus one: "IV"
    // at index 3 gives 4.
    if (text == "XXX") {
        return 30;
    }
    for (size_t i = 0; i < NUMERALS.size(); ++i) {
        if (NUMERALS[i] == text) {
            return static_cast<unsigned>(i + 1);
        }
    }
    return std::nullopt;
}

std::optional<std::string> ord(std::string_view text, uint8_t gender) {
    const std::optional<unsigned> v = value(text);
    std::optional<std::string> words = v ? ordinal::ordinal_words(*v, gender) : std::nullopt;
    const std::string_view article = gender != 0 ? "a " : "al ";
    // Only a leading article is cut; words that come without one stay whole.
    if (words && common::starts_with(*words, article)) {
        words->erase(0, article.size());
    }
    return words;
}

}  // namespace talvex_textnorm::lang::ro::roman
