#pragma once

// Romanian cardinal readings of a span: a number alone, with a sign, between operators,
// as a power, next to letters, or as a version number, each with its weight.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ro {

// Spoken words and a weight in millionths.
struct Weighted {
    std::string text;
    int64_t weight = 0;
};

namespace cardinal {

// The text with the cedilla letters Ş ş Ţ ţ written as the comma letters Ș ș Ț ț.
std::string normalize_alpha(std::string_view text);
// Whether the text is not empty and made of Romanian letters only.
bool is_letters(std::string_view text);

std::vector<Weighted> cardinal(std::string_view text);
// A chemical formula with its counts in subscript, "H₂O", or in digits before another element,
// "H2SO4" (not "MP3"), or an ion with its charge, "Fe³⁺": H doi O, H doi S O patru, Fe trei plus.
std::optional<Weighted> formula(std::string_view text);
// A version number of two to five parts, "2.1", "v3.0.1": doi punct unu, v trei punct zero punct unu.
std::optional<std::string> version_words(std::string_view text);
// An absolute value of a letter or a number, "|x|", "|-5|": modulul lui x.
std::optional<Weighted> absolute_value(std::string_view text);
// A power in superscript digits, of a letter too, "x²": x la pătrat; "m²" alone is a unit.
std::vector<Weighted> superscript_powers(std::string_view text);

}  // namespace cardinal

}  // namespace talvex_textnorm::lang::ro
