#pragma once

// Bulgarian number words up to twelve digits in the three genders, and the name field
// through which every Bulgarian reading reaches the core.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bg {

// Only the words for 1 and 2 change with the gender.
enum Gender : uint8_t { NEUTER = 0, MASCULINE = 1, FEMININE = 2 };

// A reading of a span: its words (or ready tag text) and its cost, lower is better.
struct Reading {
    std::string text;
    double      cost = 0;
};

inline constexpr std::string_view NAME_PREFIX = "name: \"";

// `name: "text"` with every blank written as U+00A0, nothing escaped.
std::string name(std::string_view text);
// The same as name(text), reusing the buffer of `text` when it holds no blank.
std::string name_owned(std::string text);

// Calls `row` with the tab-separated fields of every line of the embedded table `file`
// that is neither empty nor a comment (a line beginning with "#").
void for_each_row(const char * file, const std::function<void(const std::vector<std::string_view> &)> & row);

namespace graph_utils {

// Appends the words of 0 to 999 (nothing for 0).
void sub_thousand(std::string & out, unsigned n, Gender gender);
// The words of 1 to `most` (at most 18) ASCII digits without a leading zero; nothing for a
// billions count followed by a millions group of exactly one, which has no reading.
std::optional<std::string> cardinal(std::string_view digits, Gender gender, size_t most = 12);

}  // namespace graph_utils
}  // namespace talvex_textnorm::lang::bg
