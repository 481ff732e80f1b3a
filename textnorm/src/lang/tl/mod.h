#pragma once

// The Tagalog grammar: one tagger union that scans every category from a start position
// in a single pass, the shared punctuation classifier, and the verbalizers.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::tl {

namespace taggers {

// The kinds of reading, as candidate ids: the core prefers the lower id sum between paths
// of equal weight.
enum Id : int32_t {
    WHITELIST = 0,
    ROMAN = 1,
    TIME = 2,
    DATE = 3,
    QUANTITY_UNIT = 4,
    MONEY = 5,
    DIGITS_UNIT = 6,
    CARDINAL = 7,
    FRACTION = 8,
    ORDINAL = 9,
    DECIMAL = 10,
    TELEPHONE = 11,
    ELECTRONIC = 12,
    CODE = 13,
    FALLBACK = 14,
};


// The longest span grown from one start (code points) and the most word ends read on
// it: a span that could run to the end of the text stays bounded.
constexpr size_t MAX_SPAN = 64;
constexpr size_t MAX_WORD_ENDS = 24;

class Taggers : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace taggers

class Tagalog : public pipeline::Grammar {
public:
    Tagalog();

    std::string_view code() const override { return "tl"; }
    lattice::Shape shape() const override { return lattice::Shape::of(2); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // A spaced en dash of an equation is its minus (10 – 3 = 7).
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    // The rewrites after the hex literals, the magnitudes and the tie-breaks.
    std::optional<std::u32string> rewrites(std::u32string_view chars) const;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;

private:
    taggers::Taggers taggers_;
    common::Punctuation punct_;
    common::GluedFormula formula_;
    common::DigitsAfterWords card_ends_;
    common::DigitsAfterWords accounts_;
    common::DigitsAfterWords bookings_;
    common::DigitsAfterWords numbered_;
    common::DigitsAfterWords zip_codes_;
    common::MaskedCardNumbers masked_cards_;
    common::RaceGaps gaps_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "tl", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::tl
