#pragma once

// The Tamil grammar: the union classifier over every Tamil reading category, a word
// classifier that covers any chunk, and the punctuation classifier; the verbalizer speaks
// the words the union wrote into its tags.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::ta {

// Whether `c` is a mark of the grammar's punctuation classifier.
bool punct_mark(char32_t c);
// TAB, LF, CR, space, U+00A0, '±' and the marks, when not alphanumeric.
bool is_boundary(char32_t c);

class Union : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Word : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

// Runs of marks, except that a run of two or more holding one of "%‰~&§¶" is withdrawn.
class TamilPunct : public lattice::Classifier {
public:
    TamilPunct();
    bool is_mark(char32_t c) const { return marks_.is_mark(c); }
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    common::Punctuation marks_;
};

class Tamil : public pipeline::Grammar {
public:
    Tamil();

    std::string_view code() const override { return "ta"; }
    lattice::Shape shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::string_view token_join() const override { return " "; }

    const TamilPunct & marks() const { return punct_; }

private:
    Union union_;
    common::NotEqual not_equal_;
    common::SpacedSign slash_;
    common::SpacedSign times_;
    common::SpacedSign equals_;
    common::GluedFormula formula_;
    common::RaceTimes race_comma_;
    common::RaceTimes race_point_;
    common::HoursRaceTimes race_hours_;
    common::ThousandthsLapTimes race_thousandths_;
    common::Ibans ibans_;
    Word word_;
    TamilPunct punct_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "ta", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::ta
