#pragma once

// The leading `negative` field of a number token.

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

}  // namespace talvex_textnorm::lang::hu::verbalizers
