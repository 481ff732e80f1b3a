#pragma once

// Gujarati measures and addresses: the unit and quarter-unit tables filed by the last
// character of the unit, the characters a measure may hold, the place names with their
// postal codes, and the measure tagger.

#include "../../lattice.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::gu::measure {

// (unit, words) pairs grouped by the unit's last character, in table order.
class UnitIndex {
public:
    using Unit = std::pair<std::string_view, std::string_view>;
    void add(std::string_view unit, std::string_view words);
    const std::vector<Unit> & ending_with(char32_t c) const;

private:
    std::array<std::vector<Unit>, 128> ascii_;
    std::array<std::vector<Unit>, 128> gujarati_;
    std::unordered_map<char32_t, std::vector<Unit>> others_;
};

const UnitIndex & units();
const UnitIndex & quarters();

// Whether a measure may hold `c`.
bool number_char(char32_t c);

std::string_view cities_text();
std::string_view states_text();
// The byte offset after the postal code of the longest place name and code that begin
// `text`.
std::optional<size_t> city_prefix_end(std::string_view text);

// Whether a rupee sign or a number stands in `text`, the number's digits ASCII or those of the
// script whose zero is `zero`, right before or a blank before one of `words` that ends there
// or goes on with one of `endings`.
bool number_before_words(std::string_view text, const std::vector<std::string_view> & words,
                         std::initializer_list<std::string_view> endings, char32_t zero);
// Whether a number before a unit or a scale word, or a rupee sign, stands in `text` ("ફ્લેટ,
// 1200 ચો.ફૂટ, ₹45 લાખ" is a listing): an address holds none. A unit of one Latin letter may
// be a house's letter ("12 A").
bool holds_amount(std::string_view text);

// The address candidates of a span: a place name with its postal code (`city_in`), or
// words around an address keyword (`keyword_in`).
void address(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, bool city_in, bool keyword_in);

// The measure and address candidates of a span; the hints say whether a place name and
// code, an address keyword or a multiplication sign reach over the span.
void classify_hinted(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, bool city_in,
                     bool keyword_in, bool has_x);

}  // namespace talvex_textnorm::lang::gu::measure
