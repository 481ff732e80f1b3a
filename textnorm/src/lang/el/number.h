#pragma once

// Greek number words: neuter cardinals with feminine thousands, groups below one thousand,
// digit-by-digit readings, ordinals with a case-and-gender ending, and the agreement of
// neuter number words with a masculine or feminine noun. While tags are not being written
// (write_tags.h) the operations only decide and give the empty text for an accepted input.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::el::number {

using Words = std::optional<std::string>;

// Appends the words of n (below 1000), each after one blank unless `out` is empty.
void under_1000(std::string & out, unsigned n, bool feminine);
// The neuter cardinal of 1 to 15 ASCII digits without a leading zero, or "0".
Words cardinal(std::string_view text);
// The same for up to 18 digits, as a number written in groups may have.
Words large_cardinal(std::string_view text);
// The cardinals before and after the first `sep`, joined by `joiner` (3:1, 2+3, 1/0).
Words cardinal_pair(std::string_view text, std::string_view sep, std::string_view joiner);
// The word of every digit; the empty text gives the empty text.
Words digits(std::string_view text);
// The ordinal of 1 to 100 (and 1000 with "η", "ο" or "ος") with a plain ending such as "ος".
Words ordinal(uint64_t n, std::string_view ending);
// The words after the last scale word in their masculine or feminine form.
std::string agree(std::string_view words, bool masculine);
// A decimal's words with the words after its comma in their feminine form: "δύο κόμμα τρεις".
std::string feminine_fraction(std::string_view words);

}  // namespace talvex_textnorm::lang::el::number
