#pragma once

// Roman numerals I to XXI after a ruler's name, a chapter-like word or a century word, and
// Greek alphabetic numerals with a keraia after a ruler's name or before a school class or a
// noun they order.

#include "../number.h"

#include <array>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::el::taggers::roman {

struct Word {
    std::string_view written;
    std::string_view spoken;
};
extern const std::array<Word, 16> CHAPTER_WORDS;
extern const std::array<Word, 5> CENTURY_WORDS;
extern const std::array<std::string_view, 21> NUMERALS;
extern const std::array<std::string_view, 21> GREEK_NUMERALS;
extern const std::array<std::string_view, 21> SMALL_GREEK_NUMERALS;
extern const std::array<std::string_view, 3> KERAIAS;
const std::vector<std::string> & ruler_names();

number::Words roman(std::string_view text);
// `genitive`: an article in the genitive stands before ("της Γ΄ Λυκείου", "του XIX αιώνα"), and
// a feminine ordinal or the ordinal of "αιώνα" takes its genitive (τρίτης, δέκατου ένατου).
number::Words roman_cased(std::string_view text, bool genitive);
number::Words roman_chapter_ordinal(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::roman
