#pragma once

// Turkish fractions: vulgar fraction characters, written fractions, mixed numbers and any
// fraction of two integers.

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::fraction {

std::vector<std::string> readings(std::string_view text);
size_t count(std::string_view text);

}  // namespace talvex_textnorm::lang::tr::fraction
