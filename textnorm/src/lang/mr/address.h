#pragma once

// The Marathi address readings: a place name with a few words and a PIN code before or
// after it, and a span around an address keyword cut into words, numbers, letters and
// codes; both written as one `measure` token with the unit "address".

#include "../../lattice.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::mr::address {

void classify_place(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void classify_keyword(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

// The byte bounds (the earliest keyword end, the farthest reach of the five words after a
// keyword) of the address keywords among the first six words of `text`.
std::optional<std::pair<size_t, size_t>> keyword_bounds(std::string_view text);
// Whether a number before a unit or a scale word, or a rupee sign, stands in `text` ("फ्लॅट,
// 1200 चौ.फूट, ₹45 लाख" is a listing): an address holds none.
bool holds_amount(std::string_view text);
// The length of `text` when it holds a place name as a whole word.
std::optional<size_t> city_prefix_end(std::string_view text);

}  // namespace talvex_textnorm::lang::mr::address
