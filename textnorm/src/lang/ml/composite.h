#pragma once

// The Malayalam candidate generator: every reading of one span, from the category
// readers and from its own steps (expressions and ranges, codes and formulas, electronic
// addresses, Roman numerals), and the spoken forms of short numbers and clock times.

#include "number.h"

#include <optional>
#include <string>
#include <utility>
#include <string_view>

namespace talvex_textnorm::lang::ml {

// Appends every reading of the whole span `text`; `unit_matched` when the union has read
// the text after its leading digits as a unit.
void all(std::string_view text, bool unit_matched, Readings & readings);

namespace composite {

// The words of a digital clock time, and its weight above a full reading.
std::optional<Words> spoken_clock(std::string_view text);
// The words of one to six digits.
std::optional<Words> short_number(std::string_view text);
void emit(std::string_view words, int64_t weight, Readings & readings);
// A numeral at chars[start] after a Malayalam word that announces none is a regnal number
// ("എലിസബത്ത് II" is എലിസബത്ത് രണ്ടാമൻ): its end and its roman tag.
std::optional<std::pair<size_t, std::string>> regnal(std::u32string_view chars, size_t start);
// A capital after a seat's, a gate's or a house's word and its number ("സീറ്റ് 11A" is
// പതിനൊന്ന് എ, no ampere): its end and its name tag.
std::optional<std::pair<size_t, std::string>> numbered_letter(std::u32string_view chars, size_t start);
// Two numbers parted by a slash after a number's or a law's word ("നമ്പർ 12/3" is പന്ത്രണ്ട്
// സ്ലാഷ് മൂന്ന്, no fraction), or after a blood pressure's word, read "by" (നൂറ്റി ഇരുപത് ബൈ
// എൺപത്): its end and its name tag.
std::optional<std::pair<size_t, std::string>> numbered_slash(std::u32string_view chars, size_t start);
// The names of the ASCII letters of `text` (എ ബി).
std::optional<std::string> letter_names(std::string_view text);

}  // namespace composite
}  // namespace talvex_textnorm::lang::ml
