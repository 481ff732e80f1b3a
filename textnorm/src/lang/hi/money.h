#pragma once

// Hindi money: amounts with a currency symbol or code before or after them, signs,
// per-unit suffixes, magnitude letters, quantity words, ranges and ranges of two prices.

#include "../../lattice.h"
#include "numbers.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::hi::money {

// The rest after a leading sign, and the sign's tag field (with its trailing blank).
std::pair<std::string_view, std::string_view> signed_amount(std::string_view text);
// A currency key begins or ends `text`.
bool currency_at_edge(std::string_view text);
// A currency key begins `text` and only an amount's characters follow it ("रु. 50").
bool currency_then_amount(std::string_view text);
// `text` is, or may still grow into, the currency part after an amount.
bool currency_prefix_or_complete(std::string_view text);
// Some currency key occurs in `text`.
bool currency_inside(std::string_view text);
std::optional<std::string_view> currency_minor(std::string_view major);
// The words of a per-unit suffix with its slash ("/किलो": प्रति किलो), or nothing.
std::optional<std::string_view> per_unit_words(std::string_view suffix);
// The digits after the decimal point as a count of minor units.
numbers::Readings fractional(std::string_view digits);
// A number with an optional decimal part.
numbers::Readings quantity(std::string_view text);

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::hi::money
