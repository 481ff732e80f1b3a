#pragma once

// Whether a word in small letters can be said as an English word ("storm", "username"), or
// must be spelled ("abc", "css", "qwerty"): by the clusters of consonants it starts and ends
// with and holds between its vowels.

#include <string_view>

namespace talvex_textnorm::lang::en {

bool pronounceable(std::u32string_view word);

}  // namespace talvex_textnorm::lang::en
