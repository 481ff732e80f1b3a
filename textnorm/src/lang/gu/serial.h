#pragma once

// Gujarati serial codes: the Gujarati characters a code may hold, the power and separator
// words, the Latin letter names, the ordinals that are never codes, and the serial tagger.

#include "../../lattice.h"
#include "mod.h"
#include "numbers.h"

#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::gu::serial {

std::string_view letters_text();
std::string_view power_text();
std::string_view symbol_text();

// A version or dotted code has a few parts; a longer run of dotted numbers (each end of
// which is tried) is not read as one.
constexpr size_t MAX_VERSION_PARTS = 8;

// Whether `c` is a Gujarati letter, sign or digit of a code.
bool gu(char32_t c);
// The power and symbol tables by key.
const RowIndex & power_index();
const RowIndex & symbol_index();
// The Gujarati name of a capital Latin letter.
std::optional<std::string_view> letter(char32_t c);
// Whether the whole `text` is an abbreviated ordinal, which is never a code.
bool excluded(std::string_view text);

// The readings of a text read as pieces (digits, capital letters, Gujarati letters,
// symbols) between separators and at letter-digit contacts.
std::vector<numbers::Reading> core_readings(std::string_view text);
std::vector<numbers::Reading> core_readings(std::u32string_view chars);

// The serial-code candidates of a span.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// The same with the characters of `text` already decoded.
void classify(std::string_view text, std::u32string_view chars, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::gu::serial
