#pragma once

// Dutch ordinal words: "eerste", «tweeëntwintigste», "honderdste".

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::nl::ordinal {

// 1 to 999; nothing for 0.
std::optional<std::string> under_thousand(unsigned n);
// 1 to 9 ASCII digits without a leading "0": values below one million and whole millions.
std::optional<std::string> raw(std::string_view digits);

}  // namespace talvex_textnorm::lang::nl::ordinal
