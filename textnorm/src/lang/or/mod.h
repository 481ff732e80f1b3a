#pragma once

// The Odia grammar: one union classifier that proposes every reading of a span, the Odia
// punctuation classifier, and a verbalizer that copies out the words of the tags.

#include "../../pipeline.h"
#include "../common.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::odia {

// Whether `c` is an Odia punctuation mark.
bool is_mark(char32_t c);

// Appends the name-tag candidate of `words`, after its "ଏକ ଶହ" variant when the words
// hold the lone hundred "ଶହେ".
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, int32_t id, std::string words);

class Union : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Punct : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};

class Odia : public pipeline::Grammar {
public:
    Odia();

    std::string_view code() const override { return "or"; }
    lattice::Shape shape() const override { return lattice::Shape::of(2); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // "10-3=7" is read as "10 − 3=7", "x=3" as "x ସମାନ 3", "5×10³" as "5 × 10³", "10⁻¹⁹ C" as "10⁻¹⁹ କୁଲମ୍ବ".
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;

private:
    Union union_;
    common::NotEqual not_equal_;
    common::SpacedSign slash_;
    common::SpacedSign times_;
    common::SpacedSign equals_;
    common::GluedFormula formula_;
    common::RaceTimes race_point_;
    common::HoursRaceTimes race_hours_;
    common::ThousandthsLapTimes race_thousandths_;
    common::Ibans ibans_;
    Punct punct_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "or", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::odia
