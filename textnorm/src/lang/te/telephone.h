#pragma once

// Telephone numbers and similar digit strings read digit by digit: international numbers
// with a "+" country code, Indian mobile numbers, landlines with a trunk code, and digit
// runs beside a context word such as "నంబర్" or "పిన్".

#include "../../lattice.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::te::telephone {

constexpr int32_t TELEPHONE_ID = 9;

// The context words that begin with the first character of `text`; empty for none.
const std::vector<std::string_view> & context_prefix(std::string_view text);
// The last characters of the context words.
bool context_end(char32_t c);
// A non-empty word without digits and white space.
bool context_word(std::string_view text);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::te::telephone
