#pragma once

// The characters of electronic addresses read aloud in Dutch.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::nl::electronic {

using Pattern = std::pair<std::string_view, std::string_view>;

// Top-level domain endings and their readings (each beginning with " punt ").
extern const std::array<Pattern, 13> DOMAIN_SUFFIXES;

// Appends to `out` every reading of `text` from byte `pos` on, each after the content of
// `buf`; `buf` is as it was on return.
void component(std::string_view text, size_t pos, std::string & buf, std::vector<std::string> & out);

// The first reading of `component` from byte 0, built without the others (which cost the
// same, so a candidate of one of them is never chosen), or none when there is none.
std::optional<std::string> first_component(std::string_view text);

}  // namespace talvex_textnorm::lang::nl::electronic
