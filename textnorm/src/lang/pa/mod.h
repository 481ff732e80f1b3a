#pragma once

// The Punjabi grammar: one union of weighted readings that proposes spans with weights
// only and writes the tag text of the chosen spans afterwards, the punctuation
// classifier, and the verbalizer.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::pa {

// The longest span one start proposes, and the longest word candidate: a reading that
// could grow to the end of the text stays bounded, so every input classifies in linear time.
constexpr size_t MAX_SPAN = 40;

// Whether a span may start after `c` or end before it.
bool boundary(char32_t c);
bool is_separator(char32_t c);

class Union : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

// The shared punctuation, less the runs of several marks that hold a sign read as a word:
// "10%-20%" reads the percent sign with its number rather than inside a silent run.
class PaPunctuation : public lattice::Classifier {
public:
    PaPunctuation();
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    common::Punctuation marks_;
};

class Pa : public pipeline::Grammar {
public:
    Pa();

    std::string_view code() const override { return "pa"; }
    lattice::Shape shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // "10-3=7" is read as "10 − 3=7", "5×10³" as "5 × 10³", "x-3=7" with the letter's name.
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;

private:
    Union                 union_;
    common::NotEqual      not_equal_;
    common::MinusBetween minus_;
    common::SpacedSign times_;
    common::SpacedSign equals_;
    common::GluedFormula formula_;
    PaPunctuation         punct_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "pa", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::pa
