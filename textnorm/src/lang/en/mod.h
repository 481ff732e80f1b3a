#pragma once

// The English grammar: one union of fifteen tagger slots run at every word start, the
// English verbalize step and the English post-processing.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"

#include <array>
#include <memory>

namespace talvex_textnorm::lang::en {

// Per thread: entry i is true when an ASCII digit lies at i or later before the next blank.
extern thread_local std::vector<bool> DIGIT_AHEAD;

class Union : public lattice::Classifier {
public:
    static constexpr size_t MEMBERS = 15;

    Union();
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    // By member number; null for a class whose tagger is not in the library yet.
    std::array<std::unique_ptr<const lattice::Classifier>, MEMBERS> members_;
};

class En : public pipeline::Grammar {
public:
    En();
    std::string_view            code() const override { return "en"; }
    lattice::Shape              shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punctuation_; }
    std::optional<std::string>  verbalize(const tag::FieldList & fields) const override;
    std::string                 post_process(std::string text) const override;

private:
    Union                 union_;
    common::GluedFormula  formula_;
    pipeline::Classifiers classifiers_;
    common::Punctuation   punctuation_;
};

// The grammar of "en", built on the first call.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::en
