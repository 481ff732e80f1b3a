#pragma once

// The Kannada grammar: one classifier that grows spans from each start, reads plain
// numbers, clock times and verbatim words itself and hands every other span to the
// numeric, date and time, amount and other-forms analysers; a punctuation classifier; and
// the verbalizer of the tokens.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::kn {

// The longest span one start proposes, and the most spans one start hands to the
// analysers (and the most verbatim spans it proposes): a span that could run to the end
// of the line stays bounded. A longer run
// without boundaries gets no candidate here and is left to the core as written.
constexpr size_t MAX_SPAN = 64;
constexpr size_t MAX_ANALYSED_SPANS = 12;

// Whether a span may start after `c` and end before it.
bool boundary(char32_t c);

class Classify : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

// The shared punctuation, less the runs that hold a sign Kannada reads as a word.
class KnPunctuation : public lattice::Classifier {
public:
    KnPunctuation();
    bool is_mark(char32_t c) const { return marks_.is_mark(c); }
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    common::Punctuation marks_;
};

class Kn : public pipeline::Grammar {
public:
    Kn();

    std::string_view code() const override { return "kn"; }
    lattice::Shape shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // "ಶೇ.10" is read as "ಶೇ. 10": the mark of a percentage, then its number; "10 – 3 = 7"
    // and "5×10³" as with a minus sign and a spaced times sign.
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    // A case ending written apart from its number joins the number's last word.
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;

    const KnPunctuation & punctuation() const { return punct_; }

private:
    Classify classify_;
    common::NotEqual not_equal_;
    common::SpacedSign slash_;
    common::SpacedSign equals_;
    common::GluedFormula formula_;
    common::RaceTimes race_comma_;
    common::RaceTimes race_point_;
    common::HoursRaceTimes race_hours_;
    common::ThousandthsLapTimes race_thousandths_;
    common::Ibans ibans_;
    KnPunctuation punct_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "kn", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::kn
