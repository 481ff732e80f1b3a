#pragma once

// Odia number shapes beyond a bare whole number: digit strings, grouped numbers, decimals
// with a prefix, a sign or a scale, and fractions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::odia::numbers {

// `text` without one blank at its end, or at its start.
std::string_view minus_trailing_space(std::string_view text);
std::string_view minus_leading_space(std::string_view text);

// Every digit's word, joined by blanks.
std::optional<std::string> digits(std::string_view text);
// The digits of a number written with "," or blank group marks (Western or Indian groups).
std::optional<std::string> grouped(std::string_view text);
// The byte offset of the first character of `text` that is no digit, comma, point or blank
// (the size when there is none): no number of grouped_cardinal or decimal runs past it.
size_t number_chars_end(std::string_view text);
// The words of a whole number, grouped or not.
std::optional<std::string> grouped_cardinal(std::string_view text);
// A decimal number, or a number with a scale suffix.
std::optional<std::string> decimal(std::string_view text);
std::optional<std::string> simple_fraction(std::string_view text);
std::optional<std::string> generic_fraction(std::string_view text);
// The readings of a fraction or mixed number, the preferred one first.
std::vector<std::string> fraction_forms(std::string_view text);

}  // namespace talvex_textnorm::lang::odia::numbers
