#pragma once

// Dutch readings of amounts of money with a currency symbol or code («€5», «€ 5,50»,
// «5 EUR», «$2,5m», «10k €», «$5/h»).

#include "cardinal.h"

#include <array>
#include <string_view>

namespace talvex_textnorm::lang::nl::money {

struct Currency {
    std::string_view key;    // symbol or code, exact bytes
    std::string_view major;  // unit words
    std::string_view minor;  // word of the hundredth
};

extern const std::array<Currency, 43> CURRENCIES;
// Currencies written as words, read as money after an amount with cents («1.250,50 euro»).
extern const std::array<Currency, 2> CURRENCY_WORDS;

// Whether `text` is exactly one of the CURRENCIES keys.
bool is_currency_key(std::string_view text);
// Whether `text` is a non-empty prefix (at character boundaries) of a currency key or word.
bool is_currency_prefix(std::string_view text);

// Every reading of an amount with a currency, and of an amount per unit.
Readings single(std::string_view text);
// The readings of the number of one currency row, in the prefix (tight or spaced) or
// suffix form.
Readings amount(std::string_view number, std::string_view major, std::string_view minor, bool prefix_form, bool tight);

}  // namespace talvex_textnorm::lang::nl::money
