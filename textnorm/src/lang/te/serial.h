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

// Where the cut of a growing span into code segments has got to: the characters before
// `at` are read, the segments before `from` are cut and checked, and the one from `from`
// is still open, so the state holds for every longer span with the same beginning.
struct CodeScan {
    size_t   at = 0;
    size_t   from = 0;
    char32_t previous = 0;
    size_t   cut = 0;
    bool     valid = true;  // every cut segment is one a code may hold
    bool after_letters = false;  // a cut segment was of Latin letters
    bool after_joiner = false;   // the open segment follows a dash or a slash
};

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// `classify` for the ends of one growing span while no tag is written: `scan` carries the
// cut into code segments from one end to the next.
void classify_growing(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, CodeScan & scan);

}  // namespace talvex_textnorm::lang::te::serial
