#pragma once

// Kannada amounts: a number with a unit symbol ("5 km", "60 km/h") as a measure, and a
// number with a currency symbol or code before or after it ("₹500", "5.50 $", "$1.5k",
// "$20/hr", "50¢") as money.

#include "graph_utils.h"

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::kn::amount {

// Appends the measure and money readings of the whole of `text`.
void analyze(std::string_view text, Analyses & out);

// Whether `text` is digits with a unit (or a range of digits before a unit), or digits
// with a currency before or after them: texts whose reading is a measure or money.
bool owns(std::string_view text);

// Whether `word` is a case ending a temperature takes ("ರಿಂದ" of "24°Cರಿಂದ").
bool temperature_ending(std::string_view word);

// The name of a plain unit's symbol ("m" ಮೀಟರ್), if it is one.
std::optional<std::string_view> unit_name(std::string_view key);

// Whether `key` is a currency symbol or code.
bool is_currency_key(std::string_view key);

// Whether `word` names a currency's major unit.
bool known_currency(std::string_view word);
// The minor unit of a major unit's name.
std::optional<std::string_view> minor_unit(std::string_view major);

}  // namespace talvex_textnorm::lang::kn::amount
