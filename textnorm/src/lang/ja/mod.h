#pragma once

// The Japanese grammar: one classifier that tokenizes the whole text itself, and the
// Japanese verbalizers; tokens are spoken with nothing between them.

#include "../../pipeline.h"

namespace talvex_textnorm::lang::ja {

// The grammar of code "ja", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::ja
