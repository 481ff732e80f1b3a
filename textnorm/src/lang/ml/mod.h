#pragma once

// The Malayalam grammar: one union classifier that grows tokens from each start, reads
// plain numbers, digit strings, ratios, clock times and number-plus-unit measures itself
// and hands every other token to the candidate generator; a punctuation classifier; and
// the verbalizer of the tokens.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::ml {

// The longest token one start grows, and the most token ends it reads: a token that
// could run over every space to the end of the line stays bounded, so each start costs
// a bounded amount of work.
constexpr size_t MAX_TOKEN = 64;
constexpr size_t MAX_TOKEN_ENDS = 12;
// The most spaces inside one token: the longest readings (an equation with blanks around
// its signs, a day, month, year and era) hold four.
constexpr size_t MAX_TOKEN_SPACES = 4;

// Whether `c` opens a case ending a number takes after a hyphen (-ന്, -ൽ, -ലെ, and
// -ത്തിൽ after a word in am: 1,000-ത്തിലധികം).
inline bool ending_start(char32_t c) {
    return c == 0x0D28 || c == 0x0D7D || c == 0x0D32 || c == 0x0D24 || c == 0x0D13;
}

class Union : public lattice::Classifier {
public:
    Union();
    bool is_mark(char32_t c) const { return marks_.is_mark(c); }
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    common::Punctuation marks_;
};

// Runs of marks and angle-bracket markup; the signs Malayalam reads as words stand alone.
class MlPunctuation : public lattice::Classifier {
public:
    MlPunctuation();
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    common::Punctuation marks_;
};

// IBANs, each with the blank the shared steps set between its last digit and a closing mark
// ("… 0130 00 ."), which the shape lets no mark follow.
class IbansBeforeMarks : public common::Ibans {
  public:
    using common::Ibans::Ibans;
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
};

class Ml : public pipeline::Grammar {
public:
    Ml();

    std::string_view code() const override { return "ml"; }
    lattice::Shape shape() const override { return lattice::Shape::of(2); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    // The core's joining, and a case ending after a hyphen joined to the word before it.
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;

private:
    Union union_;
    common::NotEqual not_equal_;
    common::SpacedSign equals_;
    common::GluedFormula formula_;
    common::RaceTimes race_comma_;
    common::RaceTimes race_point_;
    common::HoursRaceTimes race_hours_;
    common::ThousandthsLapTimes race_thousandths_;
    IbansBeforeMarks ibans_;
    MlPunctuation punct_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "ml", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::ml
