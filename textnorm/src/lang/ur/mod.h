#pragma once

// The Urdu grammar: one union classifier whose span generator runs the Urdu taggers only
// at the ends where they can match (proposing candidates without tag text, and writing
// the text of the chosen ones by running their tagger again), a punctuation classifier,
// and the verbalizers of the tokens.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"
#include "taggers/sink.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ur {

// The union's marks, which (with white space) end a span.
extern const std::u32string_view MARKS;

// Per thread, set at position 0 of each text: the greatest end of an address or city
// context, and of a telephone context word, in the text; NO_CONTEXT when there is none.
constexpr size_t NO_CONTEXT = SIZE_MAX;
extern __thread size_t ADDRESS_END;
extern __thread size_t PHONE_CONTEXT_END;

class Union : public lattice::Classifier {
public:
    Union();
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

    // Whether a span may end before `e`.
    bool boundary_at(std::u32string_view chars, size_t e) const;
    // Every span from `pos` that a tagger or the name rule accepts; with a symbol prefix
    // (its reading) every weight is 500000 lower.
    void generate_span(std::u32string_view chars, size_t pos, std::optional<std::string_view> prefix,
                       std::vector<lattice::Candidate> & out) const;

private:
    common::Punctuation marks_;
};

class UrduPunctuation : public lattice::Classifier {
public:
    UrduPunctuation();
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    common::Punctuation marks_;
};

class Ur : public pipeline::Grammar {
public:
    Ur();

    std::string_view code() const override { return "ur"; }
    lattice::Shape shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // "10-3=7" is read as "10 − 3=7", "5×10³" as "5 × 10³", "x-3=7" with the letter's name.
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::string_view token_join() const override { return " "; }

private:
    Union union_;
    common::NotEqual not_equal_;
    common::MinusBetween minus_;
    common::SpacedSign times_;
    common::SpacedSign equals_;
    common::GluedFormula formula_;
    UrduPunctuation punct_;
    pipeline::Classifiers classifiers_;
};

// Runs the tagger of union identifier `id` over the span [start, end) into `sink`.
void run_tagger(int32_t id, std::u32string_view chars, size_t start, size_t end, taggers::Sink & sink);

// The grammar of code "ur", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::ur
