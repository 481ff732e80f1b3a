#pragma once

// The Chinese grammar: one union classifier over eleven categories whose tag texts are
// written for the chosen candidates only, and the Chinese verbalizers; tokens are spoken
// with nothing between them.

#include "../../pipeline.h"

namespace talvex_textnorm::lang::zh {

// The grammar of code "zh", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::zh
