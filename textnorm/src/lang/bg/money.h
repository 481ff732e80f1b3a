#pragma once

// Bulgarian money: amounts in leva and stotinki, euro, dollars and other currencies by
// symbol or code, with decimals, signs, ranges, per-unit suffixes and scales.

#include "graph_utils.h"

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::bg::money {

struct Currency {
    std::string symbol;
    bool        before = false;  // may stand before the amount
    bool        after = false;   // may stand after it
    std::string key;
    double      cost = 0;
    Gender      gender = MASCULINE;
    std::string one;    // the word after one
    std::string other;  // after any other count
};

using Entries = std::bitset<64>;

// The table of currency symbols; an entry's index is its identity.
const std::vector<Currency> & currencies();
// First characters of the symbols that may stand before an amount, and last characters of
// those that may stand after one.
struct SymbolIndex {
    std::unordered_map<char32_t, Entries> first;
    std::unordered_map<char32_t, Entries> last;
};
const SymbolIndex & symbol_index();
// The sorted characters a money span may end with (besides digits and a blank).
const std::vector<char32_t> & end_chars();
bool is_end_char(char32_t c);

std::vector<Reading> classify(std::string_view text);
std::vector<Reading> simple(std::string_view text);
std::vector<Reading> primary(std::string_view text);
std::optional<std::string> amount(std::string_view digits, std::string_view key);
// The minor amount of the currency `key` (stotinki of the lev, pence of the pound, else cents).
std::optional<std::string> minor(std::string_view two_digits, std::string_view key);
bool is_lev(std::string_view text);
// A count of leva or stotinki with its unit: (digits, "lev" or "stot").
std::optional<std::pair<std::string, std::string>> lev_parts(std::string_view text);

}  // namespace talvex_textnorm::lang::bg::money
