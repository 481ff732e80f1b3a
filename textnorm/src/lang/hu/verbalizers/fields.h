#pragma once

// Field readers shared by the number, date and time verbalizers.

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::hu::verbalizers {

// "mínusz " after a `negative: "true"`, "" without the field, nothing for another value.
inline std::optional<std::string> sign_words(common::Fields & f) {
    const common::Fields::Optional negative = f.opt("negative");
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    return std::string(negative.value ? "mínusz " : "");
}

// Whether every field left is the order mark; consumes them.
inline bool only_order_marks(common::Fields & f) {
    while (!f.at_end()) {
        if (!f.preserve_order()) {
            return false;
        }
    }
    return true;
}

}  // namespace talvex_textnorm::lang::hu::verbalizers
