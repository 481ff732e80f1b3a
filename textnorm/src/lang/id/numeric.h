#pragma once

// Indonesian numeric tags: the cardinal, decimal and fraction readings of one token, each
// a tag text with an extra cost, and the scale words that may follow an amount.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::id {

// One reading: its tag text (empty in the first pass) and its extra cost.
struct Reading {
    std::string text;
    double      extra = 0;
};
using Readings = std::vector<Reading>;

namespace numeric {

// A leading sign taken off a token: "-" and "−" say "true", "+" "plus"; "~", "±", "≥" and
// "≤" their words, and these also take one following blank.
struct Signed {
    std::string_view                rest;
    std::optional<std::string_view> negative;
};
Signed strip_sign(std::string_view token);

// More than twelve digits in a run: a code, a barcode or a tracking number, read digit by
// digit.
bool is_code(std::string_view token);

Readings cardinal_tags(std::string_view token);
// The same; after a verb of a match's result (`result`) a rising pair over a dash is a score too.
Readings cardinal_tags(std::string_view token, bool result);
Readings decimal_tags(std::string_view token);
Readings fraction_tags(std::string_view token);

// The integer words and the vulgar fraction character of a text such as "2½".
std::optional<std::pair<std::string, std::string_view>> mixed_vulgar(std::string_view text);
bool is_vulgar(char32_t c);

struct Quantity {
    std::string key;
    std::string word;
};
// The scale words ("ribu", "jt", ...) in table order.
const std::vector<Quantity> & QUANTITIES();

}  // namespace numeric

}  // namespace talvex_textnorm::lang::id
