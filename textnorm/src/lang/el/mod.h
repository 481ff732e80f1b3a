#pragma once

// The Greek grammar: one union classifier whose taggers write the finished words, the
// Greek punctuation classifier, and a verbalizer that reads name tokens and the one
// structured tag, the date of an ISO date.

#include "../../pipeline.h"
#include "../common.h"
#include "taggers/punctuation.h"
#include "taggers/tokenize_and_classify.h"

namespace talvex_textnorm::lang::el {

// Reads a lap time written with a point or with thousandths ("1:23.45", "1:32.456", "1:32,456"),
// which the race times with a comma leave, as their words: ένα λεπτό τριάντα δύο δευτερόλεπτα
// και τετρακόσια πενήντα έξι χιλιοστά.
class LapTimes : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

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
    LapTimes lap_times_;
    common::GluedFormula formula_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "el", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::el
