#pragma once

// The spacing of the joined English verbalization: no blank after an opening bracket,
// before a closing mark or just inside a pair of quotation marks, and a detached
// possessive s joined to its word.

#include "../../punctuation.h"

#include <string>

namespace talvex_textnorm::lang::en::verbalizers::post_processing {

// The English punctuation classifier of weight 0, read for its marks.
const common::Punctuation & MARKS();

// A mark before which no blank stands.
bool no_space_before(char32_t c);
// The text with "word ' s" and "word' s" rejoined to "word's", encoded as UTF-8.
std::string apostrophes(std::u32string_view chars);
// The whole step, on text joined with single blanks.
std::string post_process(std::string text);

}  // namespace talvex_textnorm::lang::en::verbalizers::post_processing
