#pragma once

// The Bengali telephone tagger: international numbers after "+", numbers with a
// parenthesised area code and national numbers that begin with zero, read digit by digit.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bn::telephone {

void classify_hinted(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// Six digits after a PIN word ("পিন কোড ৭০০০২০"), five after a word for a train
// ("এক্সপ্রেস ১২৩০১") or thirteen after a bar code's name ("EAN 8901234567890"), read digit by
// digit below every cardinal reading; the caller knows the word.
inline constexpr int64_t PIN_WEIGHT = 250000;
void pin_code(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// The digit words of the text's digits; blanks, "-" and "." are skipped, anything else
// gives nothing.
std::optional<std::string> digit_seq(std::string_view text);

}  // namespace talvex_textnorm::lang::bn::telephone
