#pragma once

// Hebrew money: amounts with a currency sign, code or word before or after them, agorot
// and cents, shorthand thousands and millions, negative amounts, amounts per unit and
// ranges.

#include "reading.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::he::money {

Readings readings(std::string_view text);

// Every beginning of a currency sign, code or word (the scan grows a currency with it).
const std::set<std::string, std::less<>> & currency_parts();
// Whether `c` stands in some currency sign and is no letter, digit, blank or full stop: no
// number holds one.
bool is_symbol(char32_t c);
// The most such characters one currency sign holds.
size_t symbols_per_sign();
// The currency tokens filed under their last code point.
const std::map<char32_t, std::vector<std::string>> & currency_endings();

}  // namespace talvex_textnorm::lang::he::money
