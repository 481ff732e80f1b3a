#pragma once

// The ordinal ending that the word before a number asks for: am 3. Mai reads dritten,
// der 3. Mai dritte.

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::de::taggers::ending {

enum class Of { Day, Ordinal };

// The ending for a number at `pos` after one space and a word of the ending table; empty
// when there is no such word.
std::string_view before(std::u32string_view chars, size_t pos, Of of);

}  // namespace talvex_textnorm::lang::de::taggers::ending
