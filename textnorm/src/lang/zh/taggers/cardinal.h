#pragma once

// Chinese whole numbers: the one number writer of the language (1 to 16 ASCII digits as
// Chinese number words) and the tag text of cardinal spans.

#include <array>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::zh::taggers::cardinal {

using Chars = std::u32string_view;

// The words the writer reads, indexed by a decimal digit; an empty word makes a step fail.
struct Words {
    std::array<std::string_view, 10> digit;
    std::array<std::string_view, 10> digit_alt;
    std::array<std::string_view, 10> ties;
    std::array<std::string_view, 10> teen;      // by the units digit of 10..19
    std::array<std::string_view, 10> teen_alt;  // by the units digit of 10..19
    std::string_view zero;
};

// Built on first use from the embedded tables.
const Words & words();

// Appends the Chinese number of `digits` (ASCII digits only); false with `out` unchanged
// for an empty string, more than 16 digits or a leading zero before other digits.
bool just_cardinal(Chars digits, std::string & out);

// The composing steps; each appends on success and leaves `out` unchanged on failure.
bool all(const Words & w, Chars digits, bool leading, std::string & out);
bool hundred(const Words & w, Chars digits, std::string & out);
bool thousand(const Words & w, Chars digits, std::string & out);
bool ten_thousand(const Words & w, Chars digits, std::string & out);
bool hundred_thousand(const Words & w, Chars digits, std::string & out);
bool million(const Words & w, Chars digits, std::string & out);
bool after_wan(const Words & w, Chars digits, std::string & out);
bool after_yi(const Words & w, Chars digits, std::string & out);
bool zeros_then_all(const Words & w, Chars digits, std::string & out);

// The end of the grouped thousands ("1,200", at most 16 digits) at `at`, or `at` when
// none stands there.
size_t grouped_end(Chars chars, size_t at);

// The end of a number read digit by digit at `at`, or `at` when none stands there: a run
// of more than 16 digits, a run of two or more after a leading 0 ("010"), a mobile number
// (11 digits from 13 to 19, also split 3-4-4 by blanks or hyphens), a landline number
// after its area code ("010-62751234"), a service number ("400-123-4567") or a number
// after a word that names a code ("邮编100080").
size_t digit_string_end(Chars chars, size_t at);

// Appends the tag text of the cardinal span chars[start, end): an optional "-" or 负, then
// 1 to 16 ASCII digits, grouped thousands, or a number read digit by digit.
void write_tag(Chars chars, size_t start, size_t end, std::string & out);

}  // namespace talvex_textnorm::lang::zh::taggers::cardinal
