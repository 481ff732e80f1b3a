#pragma once

// Norwegian amounts of money: «kr 50», «49,90 kr», «$5k», «100,-», «-20 €», «50 kr/kg»,
// «100-200 kr», read with the currency tables of nb-currencies.tsv, and the quick tests
// that tell the candidate search which spans may be money.

#include "number.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::nb::money {

struct Currency {
    bool major = false;
    std::vector<std::string> prefixes;
    std::vector<std::string> suffixes;
    std::string name;
    std::string one;    // the words of an amount of one: «en krone», «ett pund»
    std::string minor;  // major currencies only
};

// The 25 currencies in table order: the three major ones first.
const std::vector<Currency> & currencies();
// The currency with `token` among its prefixes or suffixes, the first in table order.
const Currency * currency_of(std::string_view token);

// Whether the text ends with a prefix or suffix of a currency («NOK», «kroner»).
bool ends_with_currency_key(std::string_view text);
// Whether `c` may stand in an amount of money at all.
bool possible_char(char32_t c);
// Whether the text ends with a digit or with a currency suffix, a per-unit ending, a
// scale letter or ",-".
bool possible_end(std::string_view text);
bool possible_base(std::string_view text);
// An unsigned amount with its currency.
std::vector<std::string> base(std::string_view text);
// A bare amount with the currency's name and minor unit.
std::optional<std::string> amount(std::string_view text, const Currency & currency);
// The words of a whole number of a currency: `one` for one, else the number's words and `name`.
std::optional<std::string> named(std::string_view number, std::string_view name, std::string_view one);
// Signs, per-unit endings and ranges around base.
std::vector<std::string> parse(std::string_view text);

}  // namespace talvex_textnorm::lang::nb::money
