#pragma once

// Amounts of money with a currency symbol or code: 5 €, 1 £, 2,50 $, ranges, negative
// amounts, prices per unit and cent amounts.

#include "../number.h"

namespace talvex_textnorm::lang::el::taggers::money {

enum class Kind { EURO, DOLLAR, OTHER };

number::Words money(std::string_view text);
number::Words money_alternate(std::string_view text);
// One amount with one currency symbol, or a cent amount.
number::Words money_single(std::string_view text);
// The amount once its symbol is stripped.
number::Words currency_amount(std::string_view amount, Kind kind, std::string_view singular, std::string_view plural,
                              bool feminine);
number::Words currency_number(std::string_view digits);
// The most characters of `signs` one currency symbol holds. A reading of money() or
// money_alternate() holds two symbols or cent signs at most (a range), and its amounts none.
size_t most_signs_per_symbol(std::u32string_view signs);

}  // namespace talvex_textnorm::lang::el::taggers::money
