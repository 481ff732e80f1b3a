#pragma once

// The end of a verbalizer's field pattern.

#include "../../common.h"

namespace talvex_textnorm::lang::de::verbalizers {

// Only order marks follow, up to the end.
inline bool at_tail(common::Fields & f) {
    while (f.preserve_order()) {
    }
    return f.at_end();
}

}  // namespace talvex_textnorm::lang::de::verbalizers
