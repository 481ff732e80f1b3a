#pragma once

// Turkish ordinal numbers written with digits: 12., 5:inci, 3. bölüm, and a number whose
// point stands apart before a name (2 . Dünya Savaşı).

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::ordinal {

std::vector<std::string> readings(std::string_view text);
// The length of readings(text) (0 or 1), without building words.
size_t count(std::string_view text);
// Whether a blank and one of the names that follow an ordinal ("Dünya", "Yüzyıl", "Lig")
// come at `end`.
bool name_follows(std::u32string_view chars, size_t end);

}  // namespace talvex_textnorm::lang::tr::ordinal
