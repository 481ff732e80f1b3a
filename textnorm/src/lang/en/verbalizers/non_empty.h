#pragma once

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::en::verbalizers {

// A field text only when it is not empty.
inline std::optional<std::string_view> non_empty(std::optional<std::string_view> value) {
    return value && !value->empty() ? value : std::nullopt;
}

}  // namespace talvex_textnorm::lang::en::verbalizers
