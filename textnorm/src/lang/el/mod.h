#pragma once

// The Greek grammar: one union classifier whose taggers write the finished words, the
// Greek punctuation classifier, and a verbalizer that reads name tokens and the one
// structured tag, the date of an ISO date.

#include "../../pipeline.h"
#include "../common.h"
#include "taggers/punctuation.h"
#include "taggers/tokenize_and_classify.h"

namespace talvex_textnorm::lang::el {

class Greek : public pipeline::Grammar {
  public:
    Greek();

    std::string_view code() const override {
        return "el";
    }
    lattice::Shape shape() const override {
        return lattice::Shape::of(4);
    }
    const pipeline::Classifiers & classifiers() const override {
        return classifiers_;
    }
    const lattice::Classifier * punct() const override {
        return &punct_;
    }
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;

  private:
    taggers::tokenize_and_classify::Union union_;
    taggers::punctuation::GreekPunctuation punct_;
    common::MathSigns math_signs_;
    common::RaceTimes race_times_;
    common::HoursRaceTimes hours_races_;
    common::HoursRaceTimes point_hours_races_;
    common::GluedFormula formula_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "el", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::el
