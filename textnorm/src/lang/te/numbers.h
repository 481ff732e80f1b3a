#pragma once

// Telugu number words: cardinals in the Indian place values (hundred, thousand, lakh,
// crore, arab, kharab), ordinals up to 9,999,999, the attributive form before a noun and
// digit-by-digit readings. ASCII and Telugu digits read alike and may mix.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::te::numbers {

// Appends the words of a cardinal of 1 to 18 digits without a leading zero ("0" alone is
// zero); false, with `out` untouched, for anything else.
bool cardinal_into(std::string & out, std::string_view digits);
// `n` at least 1.
void append_positive(std::string & out, uint64_t n);
// `n` from 1 to 999.
void append_up_to_999(std::string & out, uint32_t n);
std::string spell_cardinal(uint64_t n);
// 1 to 9,999,999; nothing otherwise.
std::optional<std::string> spell_ordinal(uint64_t n);
// The form before a noun: a last word in the plural ("వందలు", "వేలు", "లక్షలు", "కోట్లు",
// "మిలియన్లు", "బిలియన్లు") takes its attributive form, and "ఒకటి" becomes "ఒక".
std::string to_attributive(std::string_view words);
// The words with a closing plural of hundreds, thousands, lakhs or crores in the bound form
// an ending joins (రెండు వేలు: రెండు వేల, for రెండు వేలలో).
std::string bound_form(std::string_view words);
// Two or three digits as a cardinal, any other length digit by digit.
std::optional<std::string> code_num(std::string_view digits);
// The digit words, one blank between them; nothing for an empty text or a non-digit.
std::optional<std::string> digitwise(std::string_view digits);

bool is_zero(char32_t c);
// Asked for every character of every span: inlined.
inline bool is_digit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 0x0C66 && c <= 0x0C6F);
}
// One or more digits, ASCII and Telugu alike.
bool all_digits(std::u32string_view chars);
bool all_digits(std::string_view text);
std::optional<uint32_t> digit_val(char32_t c);
// The word of 0 to 99.
std::string_view below_100(uint32_t n);

// The Telugu ending glued to the last digit of `text` ("₹500కి": "కి", "2026న": "న"), or an
// empty view; the ordinal mark is none.
std::string_view glued_ending(std::string_view text);

}  // namespace talvex_textnorm::lang::te::numbers
