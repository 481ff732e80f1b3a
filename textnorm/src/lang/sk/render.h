#pragma once

// The Slovak branch renderer: the tag text of one enumerated reading, rebuilt from the
// span text with the words built.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::sk {

// The reading as a `name` tag, its blanks written as no-break spaces.
std::string name_tag(std::string_view reading);
// The tag text of reading `index` of `kind` for the span text, or nothing.
std::optional<std::string> render_branch(std::string_view text, uint32_t kind, size_t index);

}  // namespace talvex_textnorm::lang::sk
