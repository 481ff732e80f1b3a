#pragma once

// The readings of numeric tokens: digit by digit, grouped cardinals, decimals, and every
// reading of a span that holds a number (signs, ranges, ratios, versions, codes) with its cost.

#include "graph_utils.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::bg::numeric {

// The Cyrillic letters of Bulgarian text: U+0410 to U+044F, Ѐ, Ќ, ѐ and ќ.
bool is_cyrillic(char32_t c);

// One digit word per ASCII digit, joined by blanks.
std::optional<std::string> digits(std::string_view text);
// A cardinal, plain or grouped in threes by blanks, U+00A0 or '.' (',' is the decimal mark).
std::optional<std::string> number(std::string_view text, Gender gender);
// A decimal number with ',' or '.' (a text that is a grouped number is not one).
std::optional<std::string> decimal(std::string_view text);
// A version after its word, its "v" left out: "3.12", "v2.3.1" as "три точка дванадесет".
std::optional<std::string> version(std::string_view text);
// A video resolution: three or four digits and "p" or "i" ("1080p").
bool resolution(std::string_view text);
// Every cardinal reading of a numeric span, in a fixed order.
// The offset of a time zone, "UTC+2" UTC плюс два; nothing for other text.
std::optional<std::string> zone_offset(std::string_view text);
// "COVID-19", "F-16", "АК-47", "МиГ-29": up to ten letters, a hyphen and one to four digits.
bool letters_and_number(std::string_view text);
std::vector<Reading> cardinals(std::string_view text);

// The signs read as words before a number, with their words and a blank.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 9> SIGN_WORDS = {{
    {"~", "около "},
    {"≈", "приблизително "},
    {"±", "плюс-минус "},
    {"<", "по-малко от "},
    {">", "повече от "},
    {"≥", "най-малко "},
    {"≤", "най-много "},
    {"≠", "различно от "},
    {"√", "корен от "},
}};
// `text` after a sign of SIGN_WORDS and one blank.
std::string_view after_sign(std::string_view text, std::string_view sign);

// `text` starts with '-' or U+2212; `rest` gets what follows the sign.
bool strip_minus(std::string_view text, std::string_view & rest);
// The positions of '-', U+2013 and U+2014 in `text`, and of U+2026 too when `ellipsis` (the
// range of a measure, "5…7 °C"), with their byte lengths.
std::vector<std::pair<size_t, size_t>> dashes(std::string_view text, bool ellipsis = false);

}  // namespace talvex_textnorm::lang::bg::numeric
