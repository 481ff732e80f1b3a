#pragma once

// The Georgian grammar: one union classifier that grows spans word by word and hands
// most of them to the branch dispatcher, a one-character punctuation classifier, and the
// verbalizer that joins the words already written into the tags.

#include "../../pipeline.h"
#include "../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::ka {

// The longest span the union grows from one start and the most spans it evaluates
// there: a span that could run to the end of the text stays bounded.
constexpr size_t MAX_SPAN = 64;
constexpr size_t MAX_EVALUATIONS = 12;

class Union : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Punctuation : public lattice::Classifier {
  public:
    static bool is_mark(char32_t c);
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Georgian : public pipeline::Grammar {
  public:
    Georgian();

    std::string_view code() const override {
        return "ka";
    }
    lattice::Shape shape() const override {
        return lattice::Shape::of(2);
    }
    const pipeline::Classifiers & classifiers() const override {
        return classifiers_;
    }
    const lattice::Classifier * punct() const override {
        return &punct_;
    }
    // A range written with a spaced en dash reads as one without blanks ("5 – 10 კმ"), and a
    // power of numbers the sign words wrote out ("10 ხარისხში 6") as with its caret; "ქ." after a
    // name in the genitive is a street ("ჭავჭავაძის ქ. 25").
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;

  private:
    Union union_;
    common::NotEqual not_equal_;
    common::MathSigns math_signs_;
    common::RaceTimes race_times_;
    common::GluedFormula formula_;
    Punctuation punct_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "ka", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::ka
