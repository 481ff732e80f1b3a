#pragma once

// Ukrainian money: twenty currencies by their signs, abbreviations and codes, and the
// words of an amount in one of them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::uk::money {

struct Currency {
    std::vector<std::string> keys;
    std::string              one, few, many;  // by count form
    uint32_t                 cost = 0;        // hundredths
    bool                     feminine = false;
    std::string minor;  // the minor unit's nouns, "|" between them, or ""
};

// The currencies in their fixed order; record 0 is the hryvnia and record 1 the kopeck.
const std::vector<Currency> & currencies();
// False when no key can stand at the start or the end of `text`.
bool may_have_key_at_an_end(std::string_view text);
// The record whose keys hold `word` exactly.
const Currency * find_currency(std::string_view word);
// Cents, for amounts written with "¢" and for the two decimal digits of dollars and euros.
const Currency & cent();
// The unit of the two decimal digits of an amount of `currency`: its own minor unit, the
// kopeck for a feminine currency, else cents.
Currency minor_unit(const Currency & currency);

// The number of plain or grouped digits in the currency's gender, then the noun in the
// number's count form.
std::optional<std::string> amount(std::string_view digits, const Currency & currency);

}  // namespace talvex_textnorm::lang::uk::money
