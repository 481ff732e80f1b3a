#pragma once

// Roman numerals I to XXI after a ruler's name, a chapter-like word or a century word, and
// Greek alphabetic numerals with a keraia after a ruler's name.

#include "../number.h"

#include <array>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::el::taggers::roman {

struct Word {
    std::string_view written;
    std::string_view spoken;
};
extern const std::array<Word, 14> CHAPTER_WORDS;
extern const std::array<Word, 5> CENTURY_WORDS;
extern const std::array<std::string_view, 21> NUMERALS;
const std::vector<std::string> & ruler_names();

number::Words roman(std::string_view text);
number::Words roman_chapter_ordinal(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::roman
