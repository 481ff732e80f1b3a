#pragma once

// The Malay grammar: one top classifier that grows spans from word starts and hands every
// span that may end a token to the scanner, the shared punctuation classifier, and the
// verbalizer with its own joining of several tokens.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"

#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::ms {

// A span grown from one start holds at most this many characters and is judged at most
// this many times, so that a run of marks or of spaced numbers costs time linear in its
// length.
constexpr size_t MAX_SPAN = 96;
constexpr size_t MAX_SPAN_ENDS = 16;

// Candidates in two passes: spans are recognized without tag texts, and the text of a
// chosen candidate is written by running its one step again.
class Union : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Malay : public pipeline::Grammar {
public:
    Malay();

    std::string_view code() const override { return "ms"; }
    lattice::Shape shape() const override { return lattice::Shape::of(2); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override;
    // A spaced en dash of an equation is its minus (10 – 3 = 7).
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    // The rewrites after the hex literals and the magnitudes.
    std::optional<std::u32string> rewrites(std::u32string_view text) const;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;

private:
    Union                 union_;
    common::GluedFormula  formula_;
    common::AddressPostcodes postcodes_;
    common::DigitsAfterWords card_ends_;
    common::DigitsAfterWords accounts_;
    common::DigitsAfterWords numbered_;
    common::MaskedCardNumbers masked_cards_;
    common::RaceGaps gaps_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
};

// The grammar's punctuation classifier, whose marks also end tokens.
const common::Punctuation & marks();

// The grammar of code "ms", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::ms
