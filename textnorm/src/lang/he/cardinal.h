#pragma once

// Hebrew whole numbers in either gender: the number words every category reads with, and
// the cardinal category (numbers, negatives, ranges and scores, lists).

#include "reading.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::he::cardinal {

// Whether base_num(text, false) gives words.
bool accepts_base(std::string_view text);
// The words of a written number (plain or grouped with ","), or nothing; a feminine number
// with a leading zero, and a number too long for a count, are read digit by digit.
std::optional<std::string> base_num(std::string_view text, bool masculine);
// The words of 1 to 18 digits without a leading zero (or "0").
std::optional<std::string> cardinal(std::string_view digits, bool masculine);
// The feminine names of the ASCII digits of `digits`, one by one, joined by blanks.
std::string digit_by_digit(std::string_view digits);
std::string under_thousand(uint64_t n, bool masculine);
std::string under_million(uint64_t n, bool masculine);
std::string under_billion(uint64_t n, bool masculine);
std::string under_trillion(uint64_t n, bool masculine);

Readings readings(std::string_view text);
// The weights of readings(text), in order, without building words.
void weights(std::string_view text, const WeightSink & report);
// The words of reading number `index`, built alone.
std::optional<std::string> name_at(std::string_view text, size_t index);
// Whether a plural noun is masculine (in ים, less the feminine plurals in ים and the duals in
// יים), feminine (in ות, less the masculine plurals in ות), or neither; the scale words and the
// currencies a count stands before in the singular are masculine ("חמישה מיליון", "3-5 דולר").
std::optional<bool> plural_is_masculine(std::u32string_view noun);
// The words of a number counting the plural `noun` after it: in the noun's gender, and two
// in its construct form (שני ספרים, שתי מחברות); nothing when `noun` is no plural.
std::optional<std::string> counting(std::string_view text, std::u32string_view noun);
// The words of one before the singular `noun`, which the number follows in the noun's
// gender: "1 טבליה" is טבליה אחת, "1 כדור" כדור אחד; nothing for a plural or a word that
// is no noun ("1 מתוך 5").
std::optional<std::string> one_before(std::u32string_view noun);

}  // namespace talvex_textnorm::lang::he::cardinal
