#pragma once

// Hebrew readings of Roman numerals I to XXI after a context word: a division word gives
// the cardinal, a ruler's name or title the masculine ordinal, a century word the feminine
// ordinal.

#include "reading.h"

#include <string>
#include <vector>

namespace talvex_textnorm::lang::he::roman {

Readings readings(std::string_view text);
// The words before a numeral that make it read: division words, ruler names and titles,
// century words.
const std::vector<std::string> & context_words();

}  // namespace talvex_textnorm::lang::he::roman
