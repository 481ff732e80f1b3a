#pragma once

// Ukrainian clock times written with colons: whether a span is a clock time and how
// strongly to prefer it, minute and second fields, and the feminine counts they take.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::uk::time {

// 7 for H:MM:SS, 8 for a full hour, 9 for other H:MM; none for any other text.
std::optional<uint32_t> simple_weight(std::string_view text);
// The value of a two-digit field below 60.
std::optional<unsigned> val(std::string_view text);
// The feminine nominative cardinal of n below 100.
std::optional<std::string> spoken(unsigned n);
// The hour, minute or second noun by its count: `nouns` one, few, many.
std::string_view counted(unsigned n, const std::string_view (&nouns)[3]);
// The words of H:MM or H:MM:SS: the hour and its noun, then minutes and seconds that are
// not zero with theirs; none for any other shape.
std::optional<std::string> clock_words(std::string_view text);

}  // namespace talvex_textnorm::lang::uk::time
