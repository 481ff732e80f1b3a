#pragma once

// The Polish grammar: fourteen branch classifiers, one per category of text, that write
// their candidates already as Polish words; a punctuation classifier; and a verbalizer
// that unwraps the words.

#include "../../pipeline.h"

namespace talvex_textnorm::lang::pl {

// The grammar of code "pl", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::pl
