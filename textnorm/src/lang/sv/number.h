#pragma once

// Swedish number words: cardinals (neuter "ett" unless the common gender is asked for),
// ordinals, digits one by one, Roman numerals as integers and the plural of fraction
// denominators. Groups of three digits are compounds; groups are set apart by blanks.

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::sv::number {

// The most significant digits any number here may have.
inline constexpr size_t MAX_DIGITS = 24;

// 0 to 99.
void under_hundred(std::string & out, unsigned n, bool common);
// 0 to 1999; nothing for 0, no "ett" before "hundra".
void under_thousand(std::string & out, unsigned n, bool common);
// The words of the digits (blanks around allowed); false, with `out` unchanged, when they
// are no number of at most 24 significant digits.
bool cardinal_into(std::string & out, std::string_view digits, bool common, bool en_million);
std::optional<std::string> cardinal(std::string_view digits);
// Whether no group of the ASCII digits above the units has a value from 2 to 99: the
// numbers that have an ordinal (and a fraction denominator) word.
bool has_ordinal_groups(std::string_view digits);
// None for numbers whose groups above the units have a value from 2 to 99 ("2000").
std::optional<std::string> ordinal(std::string_view digits);
// One word per digit, set apart by blanks.
std::string spell_digits(std::string_view digits);

struct Roman {
    bool     valid = false;
    unsigned value = 0;
};
// Canonical upper-case numerals from 1 to 2499.
Roman roman_to_int(std::string_view text);

std::string pluralize_fraction_denominator(std::string_view word);

}  // namespace talvex_textnorm::lang::sv::number
