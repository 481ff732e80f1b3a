#pragma once

// Codes of letters, digits and a few signs ("AB12", "X-7/B"), version numbers ("V2.1",
// "1.0.3") and powers with a caret ("x^2", "10^-6"), written as their spoken words.

#include "../../lattice.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::te::serial {

constexpr int32_t SERIAL_ID = 11;

// The Telugu names of the Latin letters a to z.
extern const std::array<std::string_view, 26> LETTER_NAMES;

// A Telugu letter, vowel sign or mark (no digits).
bool telugu_char(char32_t c);
// Whether the span (`text`, decoded as `chars`) is a shape another reading owns (dates,
// money, measures, ordinals, ...).
bool is_excluded(std::string_view text, std::u32string_view chars);
std::optional<std::string> spell_latin_letters(std::string_view text);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::te::serial
