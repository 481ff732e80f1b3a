#pragma once

// Amounts of money: currency signs, codes and abbreviations before or after the number,
// signs and governing words, quantity words, written kopecks and cents, two-digit
// fractions, ranges and rates; the nouns agree with the number.

#include "../../lattice.h"
#include "decimal.h"
#include "units.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ru::money {

// The form marks U+E031 to U+E034 that end an amount phrase (units::Form One to Genitive).
std::string_view form_mark(units::Form form);

// n in words with the agreeing form of `noun`.
std::string counted(uint64_t n, const units::Noun & noun);

struct Decimal {
    uint64_t                 integer = 0;
    decimal::FractionalGraph fraction;
};
// A decimal with a comma or (where allowed) a full stop; `grouped` lets the integer part
// stand in groups before a comma ("1 234,5").
std::optional<Decimal> decimal(std::string_view text, bool full_stop_allowed, bool grouped = false);
std::string            render_decimal(const Decimal & value);
// A decimal in the genitive: «нуля целых пяти сотых».
std::string genitive_decimal(const Decimal & value);
// A decimal in the instrumental: «нулём целых пятью десятыми».
std::string instrumental_decimal(const Decimal & value);
// A decimal and the quantity word after it: "2,3 млн".
struct DecimalQuantity {
    Decimal value;
    const units::Noun * quantity;

    std::string genitive() const;
};
std::optional<DecimalQuantity> decimal_quantity(std::string_view text);

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void materialize(std::string_view text, lattice::Candidate & candidate);
// The money tag of `text` in the genitive («вместо 49,99 €» вместо сорока девяти евро ...); false
// when it has none.
bool genitive_words(std::string_view text, lattice::Candidate & candidate);

}  // namespace talvex_textnorm::lang::ru::money
