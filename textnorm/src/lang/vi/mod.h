#pragma once

// The Vietnamese grammar: one union of sixteen taggers, asked at each position only when
// the characters there may open their class, the punctuation tagger, and the verbalizer
// with its own joining of tokens and tidying around brackets and stops.

#include "../../pipeline.h"
#include "../common.h"
#include "word.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::vi {

// Members in a fixed order: a candidate of member k carries the id k × 1000 plus the
// member's own id, which is how materialize finds its member again.
class Union : public lattice::Classifier {
public:
    static constexpr size_t MEMBERS = 18;
    static constexpr int32_t ID_SPAN = 1000;

    Union();

    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    // A member not built yet is null and proposes nothing.
    std::array<const lattice::Classifier *, MEMBERS> members_{};
};

class Vi : public pipeline::Grammar {
public:
    Vi();

    std::string_view code() const override { return "vi"; }
    lattice::Shape shape() const override { return lattice::Shape::of(1); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punctuation_; }
    // A spaced en dash of an equation is its minus (10 – 3 = 7).
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    // The rewrites after the hex literals and the sides of the world.
    std::optional<std::u32string> rewrites(std::u32string_view chars) const;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;
    std::string_view token_join() const override { return " "; }
    std::string post_process(std::string text) const override;

private:
    Union                               union_;
    common::GluedFormula                formula_;
    common::DigitsAfterWords card_ends_;
    common::DigitsAfterWords accounts_;
    common::DigitsAfterWords bookings_;
    common::DigitsAfterWords numbered_;
    common::MaskedCardNumbers masked_cards_;
    common::RaceGaps gaps_;
    common::Ibans ibans_;
    pipeline::Classifiers               classifiers_;
    taggers::punctuation::Punctuation   punctuation_;
};

// The grammar of code "vi", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::vi
