#pragma once

// Telugu amounts of money written with a currency sign or code before or after the amount
// ("₹500", "12.50 USD"), negative amounts, ranges, amounts with a scale letter ("$2.5M") and
// amounts per unit ("₹50/kg"). The tag holds the currency names and the amount as words.

#include "../../lattice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::te::money {

constexpr int32_t MONEY_ID = 8;

// Whether a currency key begins in `text` after amount characters only.
bool possible_currency(std::string_view text);
// Whether `c` may stand inside a money span after its first character.
bool possible_char(char32_t c);
// Whether a currency key listed under the first character of `text` begins it.
bool currency_at(std::string_view text);
// The length of a postposition that begins `text` (నుండి, వరకు), or 0: after an amount it
// takes the amount's oblique form, రూపాయల నుండి.
size_t postposition_length(std::string_view text);
// The length of a word of time that begins `text` (నెల, రోజు), or 0: after an amount and a
// slash it is the time the amount is paid by, నెలకు.
size_t per_word_length(std::string_view text);

using Amount = std::pair<std::string, int64_t>;
// An amount with a scale letter: "2.5M", "10K".
std::optional<Amount> parse_shorthand(std::string_view text);
// One end of a range.
std::optional<Amount> range_amount(std::string_view text);
bool is_major_name(std::string_view name);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::te::money
