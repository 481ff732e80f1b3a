#pragma once

// Amounts of money written with a currency symbol or code before or after them: whole
// amounts, minor units, long decimals, Latin scale letters (5K, 1.5M), ranges of two
// amounts and a per-unit suffix ($5/h).

#include "../../../text.h"
#include "sink.h"

#include <optional>

namespace talvex_textnorm::lang::ur::taggers::money {

// Symbol or code to plural name, to singular name; major name to minor-unit name.
const text::Table & CURRENCIES();
const text::Table & SINGULAR();
const text::Table & MINOR();

// Whether `c` begins some key of CURRENCIES, SINGULAR or MINOR.
bool currency_start(char32_t c);
// The words of a unit after a price's slash ("کلو": فی کلو), or nothing.
std::optional<std::string_view> per_unit_words(std::u32string_view unit);

void classify(std::u32string_view chars, size_t start, Sink & sink);

}  // namespace talvex_textnorm::lang::ur::taggers::money
