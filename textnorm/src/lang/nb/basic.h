#pragma once

// The basic Norwegian readings of a span: digits, cardinals with signs, ranges and
// ratios, decimals with "komma", percentages, fractions, clock times and the whitelist of
// abbreviations and numbered forms. Every operation lists all its readings in a fixed
// order and leaves the choice to the caller.

#include "number.h"
#include "pieces.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::nb {

namespace basic {

constexpr std::array<std::string_view, 10> DIGIT_WORDS = {"null", "en",   "to",  "tre",  "fire",
                                                          "fem",  "seks", "sju", "åtte", "ni"};

// Each digit's word, joined by blanks; nothing for any other byte.
std::optional<std::string> digits(std::string_view text);
std::vector<std::string> decimal_number(std::string_view text);
// decimal_number, then percentages and per-mille values.
std::vector<std::string> decimal(std::string_view text);
// Cardinal variants with signs, leading zeros, ranges and ratios; after a verb of a match's
// result (`result`) a rising pair is a score too.
Readings cardinal(std::string_view text, bool result = false);
Readings fraction(std::string_view text);
Readings base_fraction(std::string_view text);

// One or two digits below 24.
std::optional<std::string> hour(std::string_view text);
// Two digits below 60; "00" gives the empty text with `empty_zero`.
std::optional<std::string> minsec(std::string_view text, bool empty_zero);
std::vector<std::string> base_time(std::string_view text);
// Hours, minutes and seconds taken: 2:01:09 is to timer ett minutt og ni sekunder.
std::optional<std::string> duration(std::string_view text);
// Minutes, seconds and a fraction of them of a race: 1:23,45 is ett minutt og tjuetre komma fire
// fem sekunder.
std::string race(std::string_view minutes, std::string_view seconds, std::string_view fraction);
// base_time, then the readings after "kl." or "klokken" and before "am" or "pm".
std::vector<std::string> single_time(std::string_view text);

// A number in e-notation: «6,02e23» is «seks komma null to ganger ti opphøyd i tjuetre», «1e-3»
// «en ganger ti opphøyd i minus tre».
std::optional<std::string> scientific(std::string_view text);
// A range of shortened weekdays, the first with or without its full stop: «man.–fre» is
// «mandag til fredag».
std::optional<std::string> weekday_range(std::string_view span);
// Such a range or one shortened day, read before the hours: «lør. 10–14» is «lørdag ti til fjorten».
std::optional<std::string> days_before_hours(std::string_view span);
Readings whitelist(std::string_view span);
// Whether the word names a street or a square: «Storgata», «gate», «Kirkeveien».
bool is_street_word(std::string_view word);

}  // namespace basic
}  // namespace talvex_textnorm::lang::nb
