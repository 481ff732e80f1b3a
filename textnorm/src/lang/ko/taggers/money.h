#pragma once

// Amounts of money: a currency symbol or code before the number ($5, US$ 3.50, ₩1,000,
// KRW 3만) or a Korean currency name right after it (100원, 5.50달러, 3만원).

#include "../graph_utils.h"

#include "../../../text.h"

#include <optional>

namespace talvex_textnorm::lang::ko::taggers::money {

// Symbols and codes to names (appended false) or names to themselves (appended true).
text::Table table(bool appended);
const text::Table & pre();
const text::Table & app();

// One proposed amount: the integer part (digits and commas), an optional 만/억/조 after
// it, an optional position of two minor-unit digits.
struct Amount {
    std::optional<size_t> minor;
    size_t int_start = 0;
    size_t int_end = 0;
    std::optional<char32_t> unit;
    // The end of the digits after a point read as a decimal of the unit: "$1.5" 일점오 달러.
    std::optional<size_t> fraction_end;

    // Whether the spoken integer part is shorter than three characters (or unreadable).
    bool is_short(Chars chars) const;
    // Appends the `integer_part` field (and `minor_part` when set).
    void render(Chars chars, std::string & out) const;
};

// Whether a Korean currency name follows the number at pos (possibly after two minor
// digits or after 만, 억 or 조).
bool appended_possible(Chars chars, size_t pos);

// The callback tagger of the money branch.
void tag(Chars chars, size_t start, SpanCallback report);

}  // namespace talvex_textnorm::lang::ko::taggers::money
