#pragma once

// Turkish cardinal numbers: plain and digit-by-digit readings, signs, suffixed numbers
// (4'e) and ranges (3-5, 3:5).

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::cardinal {

// The readings of a cardinal span, in order.
std::vector<std::string> readings(std::string_view text);
// The length of readings(text), without building words.
size_t count(std::string_view text);

}  // namespace talvex_textnorm::lang::tr::cardinal
