#pragma once

// Malay quantities: amounts of money (the amount beside a currency mark, range endpoints,
// the currency marks and per-unit endings) and the measure units with their suffix trie.
// In recognition no text is built; the readings and their weights stay the same.

#include "numeric.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ms::quantity {

// The fields of one reading of an amount, with its weight.
struct Amount {
    std::string fields;
    double      cost = 0.0;
    bool        cents_only = false;  // a fractional_part with "sen" and no integer_part
};

// Every reading of the amount beside a currency mark.
std::vector<Amount> amount(std::string_view text);
// The words of one side of a range of amounts ("5", "1,5jt", "2K").
std::optional<std::string> endpoint(std::string_view text);
// Every reading of a span as a `money` tag. In recognition the text of a reading is
// "negative:" when a sign was read, otherwise empty.
numeric::Readings money(std::string_view text);
// The words of the per-unit suffix that `text` opens with ("/kg" per kilogram) and its length.
std::optional<std::pair<size_t, std::string>> per_unit(std::string_view text);

struct UnitSplit {
    size_t                          split_at = 0;  // where the number part ends
    size_t                          unit = 0;      // row of the unit table
    std::optional<std::string_view> per;           // the spoken per-unit word
    bool                            spaced = false;
};

struct Unit {
    std::string_view key;
    std::string_view name;
};
const std::vector<Unit> & units();
// Every unit that ends `text` at byte `end` with a number part before it, shortest first;
// a unit after a blank also gives a split before the blank.
void unit_splits(std::string_view text, size_t end, std::optional<std::string_view> per,
                 std::vector<UnitSplit> & splits);
// Whether some unit or time unit ends in `c`.
bool possible_end(char32_t c);

}  // namespace talvex_textnorm::lang::ms::quantity
