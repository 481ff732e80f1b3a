#pragma once

// The Bengali grammar: one union classifier whose dispatcher offers each span to the
// category taggers behind cheap incremental gates, collects candidates without tag text
// and rebuilds the text of the chosen ones; tokens are rendered by the verbalizers.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"

#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::bn {

// The per-thread text of the rest of the input from one start position.
extern thread_local std::string SPAN_INPUT;

class Union : public lattice::Classifier {
public:
    Union();
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
    void generate(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const;

private:
    bool boundary(char32_t c) const;

    common::Punctuation marks_;
};

class Bn : public pipeline::Grammar {
public:
    Bn();

    std::string_view code() const override { return "bn"; }
    lattice::Shape shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // "10-3=7" is read as "10 − 3=7", "5×10³" as "5 × 10³", "x-3=7" with the letter's name.
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;

private:
    Union union_;
    common::NotEqual not_equal_;
    common::SpacedSign times_;
    common::SpacedSign equals_;
    common::GluedFormula formula_;
    common::Punctuation punct_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "bn", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::bn
