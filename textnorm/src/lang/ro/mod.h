#pragma once

// The Romanian grammar: one union classifier whose candidates carry no text until the
// chosen ones are read again from their span, a punctuation classifier, and the
// verbalizer of name and date tokens.

#include "../../pipeline.h"
#include "../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::ro {

// The longest span the union grows from one start, and the most classifications of one
// scan: a span that could run to the end of the text stays bounded. A run of digits
// longer than the span is still classified once, whole.
constexpr size_t MAX_SPAN = 64;
constexpr size_t MAX_CLASSIFICATIONS = 12;
// No reading holds more dashes that begin a word (at the span's start or after a blank)
// than this: a reading joins at most two numbers by one range dash, each with at most one
// sign; the dashes inside a word («1-2-2020») are not counted. A longer span, as in a run of
// «-1 -1 -1», holds a blank and so has no reading at all, not even its verbatim text.
constexpr size_t MAX_WORD_DASHES = 3;

class Union : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Punctuation : public lattice::Classifier {
public:
    static bool is_mark(char32_t c);
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Ro : public pipeline::Grammar {
public:
    Ro();

    std::string_view code() const override { return "ro"; }
    lattice::Shape shape() const override { return lattice::Shape::of(4); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;

private:
    Union union_;
    common::GluedFormula formula_;
    // A bare run of 13 digits or more is a code's, past the numbers a reader says.
    common::LongDigitRuns codes_;
    Punctuation punct_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "ro", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::ro
