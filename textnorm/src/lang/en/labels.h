#pragma once

// Tables of written marks and their labels (era marks, am/pm), where a mark ending in a
// full stop also gives its label with that full stop.

#include "../../text.h"

namespace talvex_textnorm::lang::en {

// The (mark, label) rows of the embedded file `name`, then (mark, label + ".") for every
// mark ending in "." whose label does not.
text::Table dotted_labels(const char * name);

}  // namespace talvex_textnorm::lang::en
