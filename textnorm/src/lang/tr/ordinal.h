#pragma once

// Turkish ordinal numbers written with digits: 12., 5:inci, 3. bölüm.

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::ordinal {

std::vector<std::string> readings(std::string_view text);
// The length of readings(text) (0 or 1), without building words.
size_t count(std::string_view text);

}  // namespace talvex_textnorm::lang::tr::ordinal
