#pragma once

// The characters before which the word scan of the union may cut a run of text: the first
// characters of the words that the other branches look for.

namespace talvex_textnorm::lang::ko::taggers::word {

// Whether c is one of those characters (only Hangul syllables are ever asked).
bool hangul_start(char32_t c);

}  // namespace talvex_textnorm::lang::ko::taggers::word
