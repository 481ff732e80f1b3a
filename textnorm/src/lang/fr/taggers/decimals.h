#pragma once

// French decimal numbers: a decimal comma (3,14), optionally a large-number word after
// it (2,5 milliards), and whole numbers before such a word (2 millions).

#include "../lazy.h"
#include "cardinal.h"

#include "../../common.h"

#include "../../../text.h"

#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::fr::taggers::decimals {

// The words of the numbers of dotted_numbers at `pos`: deux point quatre point un.
std::string dotted_words(std::u32string_view chars, size_t pos, const common::DottedNumbers & dotted);

// "million" to "trillions", key and value alike.
const text::Table & quantities();
// The quantity words as characters, in row order.
const std::vector<std::u32string> & quantity_words();

// A shape of fractional digits: the way they are read and its cost.
struct Branch {
    int     number = 0;  // 0 to 4
    int64_t cost = 0;    // millionths
    size_t  pairs = 0;   // branch 3 only
};

std::optional<Branch> frac_branch(std::u32string_view digits);
// Writes the words of the fractional digits in `branch`; false when one does not exist.
bool fraction_words(std::u32string_view digits, const Branch & branch, lazy::Out & out);

// Writes the tag text up to the integer part's closing quote; nullopt (and a partial
// text) when the integer part has no reading.
std::optional<cardinal::Reading> head(bool negative, std::u32string_view chars, lazy::Out & out);
// Appends the quantity field and closes the tag text.
void finish(lazy::Out & out, std::string_view quantity);

class Decimal final : public lattice::Classifier, public lazy::Lazy {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const override;
    void generate(std::u32string_view chars, size_t pos, lazy::Target & target) const override;
};

}  // namespace talvex_textnorm::lang::fr::taggers::decimals
