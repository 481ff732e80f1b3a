#pragma once

// Danish quantities: the currency and unit tables, amounts of money, measures, fractions,
// and the quick test of a number, a blank and a symbol that the union makes.

#include "graph_utils.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::da::quantities {

struct CurrencyRow {
    std::string symbol;
    std::string singular;
    std::string plural;
    std::string minor_singular;  // empty when the currency has no minor unit
    std::string minor_plural;
};

struct UnitRow {
    std::string symbol;
    std::string singular;
    std::string plural;
    std::string gender;  // "c" common, "n" neuter
};

// The tables in table order, and their indexes (the first row of a symbol wins).
const std::vector<CurrencyRow> &                                   currency_rows();
const std::unordered_map<std::string_view, const CurrencyRow *> &  currency_by_symbol();
// The currency symbols by first character, in table order.
const std::unordered_map<char32_t, std::vector<std::string_view>> & currency_prefixes();
const std::vector<UnitRow> &                                       unit_rows();
// The unit rows by the last character of their symbol, in table order.
const std::unordered_map<char32_t, std::vector<const UnitRow *>> & units_by_last();
const std::unordered_map<std::string_view, const UnitRow *> &      unit_by_symbol();

// "et hundrede ..." and "et tusind ..." for the numbers 100 to 1999.
std::optional<std::string> et(std::string_view text);
// An amount of money with its currency symbol or code before or after it.
std::optional<Scored> money_core(std::string_view text);
// An amount without its symbol, in the main and the minor unit of one currency.
std::optional<Scored> money_amount(std::string_view text, const CurrencyRow & row);
// A number followed by a unit symbol or word.
std::optional<Scored> measure_core(std::string_view text);
// A vulgar-fraction character or a numerator, "/" and a known denominator.
std::optional<std::string> fraction_core(std::string_view text);

struct SpaceValue {
    double weight;
    int    kind;  // 4 a measure, 5 money
};
// Digits, one blank and a unit or currency symbol.
std::optional<SpaceValue> simple_space_value(std::string_view text);

}  // namespace talvex_textnorm::lang::da::quantities
