#pragma once

// The Russian grammar: one union classifier that gathers whitelist, Roman-numeral and
// category candidates (a live scanner calls each category only where it can still match)
// and a word fallback, the core's punctuation classifier, and the verbalizer that copies the
// spoken fields out of a token and joins money amounts with their agreeing currency nouns.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"
#include "units.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ru {

// The longest span the scanner grows from one start and the most span ends it tries there:
// a span that could run to the end of the text stays bounded, so every text is tagged in
// time linear in its length.
constexpr size_t MAX_SPAN = 64;
constexpr size_t MAX_TRIES = 16;

class Union : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Russian : public pipeline::Grammar {
public:
    Russian();

    std::string_view code() const override { return "ru"; }
    lattice::Shape shape() const override { return lattice::Shape::weighted_space(1100000); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // An en dash or a minus sign of an equation, glued or spaced, is its minus ("10–3=7",
    // "10 − 3 = 7"); a times sign glued before a power of ten is spaced ("3·10⁸"); a range
    // written with a spaced en dash reads as one without blanks ("5 – 10 km"); the point of "г."
    // after a year that opens its sentence is no full stop ("В 1812 г. Наполеон"); a dash glued
    // between two dates is spaced ("01.02–28.02.2024").
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;
    std::string_view token_join() const override { return " "; }

private:
    Union                 union_;
    common::Punctuation   punct_;
    common::GluedFormula  formula_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
};

// The spoken amount with agreeing currency nouns; none when the currency (or, with a
// fractional part, its minor unit) is unknown.
std::optional<std::string> resolve_money(std::optional<std::string_view> negative, std::string_view currency,
                                         std::string_view integer_part, std::optional<std::string_view> fractional_part,
                                         std::optional<std::string_view> features);
// Amount words that may end with a form mark, followed by the agreeing form of `noun`.
std::string resolve_marked_phrase(std::string_view phrase, const units::Noun & noun);

// The grammar of code "ru", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::ru
