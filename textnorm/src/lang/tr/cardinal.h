#pragma once

// Turkish cardinal numbers: plain and digit-by-digit readings, signs, suffixed numbers
// (4'e) and ranges (3-5, 3:5).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::tr::cardinal {

// The readings of a cardinal span, in order.
std::vector<std::string> readings(std::string_view text);
// The length of readings(text), without building words.
size_t count(std::string_view text);

// Whether `c` is one of the apostrophes before a case suffix ("4'e", "10:30'da").
bool is_apostrophe(char32_t c);
// Whether `suffix` may be a case suffix: one to ten Turkish letters.
bool suffix_ok(std::string_view suffix);
// The text before the first apostrophe and the case suffix after it ("1/3'ü", "COVID-19'a");
// no suffix when none is written.
std::pair<std::string_view, std::string_view> split_case_suffix(std::string_view text);
// `words` with `suffix` joined to the last word: "beş" and "te" give "beşte", "dört" and
// "e" give "dörde".
std::string join_suffix(std::string_view words, std::string_view suffix);

}  // namespace talvex_textnorm::lang::tr::cardinal
