#pragma once

// Marathi number words: digit strings of up to thirteen ASCII or Devanagari digits in the
// Indian grouping (hundreds, हजार, लाख, कोटी, अब्ज, खर्व; निखर्व, पद्म and शंकू for up to
// nineteen digits grouped with commas), each reading with a cost
// adjustment; the words are written only while the build flag is set.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::mr::numbers {

// The most digits read as one number, and the most grouped with commas.
constexpr size_t MAX_DIGITS = 13;
constexpr size_t MAX_GROUPED_DIGITS = 19;

// A reading's words (empty while the build flag is clear) and its cost adjustment.
using Sink = std::function<void(std::string words, int64_t weight)>;

std::optional<std::string_view> digit(char32_t c);
// The word of 10 to 99 written c1 c2 in one script; none for a leading zero.
std::optional<std::string_view> pair_word(char32_t c1, char32_t c2);
// The reading of `count` digits (1 to 13) as one whole number, at most one call.
void enumerate(const char32_t * digits, size_t count, const Sink & sink);
// The same for the digits of a number grouped with commas, the commas taken out (1 to 19).
void enumerate_grouped(const char32_t * digits, size_t count, const Sink & sink);
// A reading of a number: its words and its cost adjustment.
struct Reading {
    std::string words;
    int64_t weight;
};
using Readings = std::vector<Reading>;
// The reading of a digit string of 1 to 13 digits as one number (at most one); none for
// an empty text, another character or more digits.
Readings graph(std::string_view text);

// The digit words of `text`, one space apart; none for an empty text or a non-digit.
std::optional<std::string> digitwise(std::string_view text);

// The ordinal of number words with its ending (वा, वी, वे): "ा" comes between unless
// `direct` ("सहा" "वा"), and a last "ीस" shortens to "िस" before it ("एकविसावा").
std::string ordinal(std::string words, bool direct, std::string_view ending);

}  // namespace talvex_textnorm::lang::mr::numbers
