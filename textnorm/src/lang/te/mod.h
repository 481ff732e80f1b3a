#pragma once

// The Telugu grammar: one classifier that tries the category taggers on every admissible
// span from a word start and proposes plain words, a punctuation classifier, and the
// verbalizer of the tokens.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::te {

// The longest span one start hands to the taggers, and the most admissible ends at which
// it asks them (and at which it proposes plain words): a span that could run on to the end
// of the text stays bounded.
constexpr size_t MAX_SPAN = 80;
constexpr size_t MAX_ASKED_ENDS = 10;
// The longest plain word proposed from a start inside a token (after a mark); from a
// token's first character the word runs to the next white space.
constexpr size_t MAX_INNER_WORD = 256;

constexpr int32_t PLAIN_WORD_ID = 13;
// A count before a noun, read in the form that stands before one.
constexpr int32_t COUNT_ID = 15;
// A prefixed reading carries the id of the reading after the sign plus this.
constexpr int32_t PREFIXED_OFFSET = 20;

class Union : public lattice::Classifier {
public:
    Union();
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

    // Whether `c` separates tokens: white space or a mark, and no letter or digit.
    bool separates(char32_t c) const;

private:
    // Whether `c` is a mark; asked for every character of every span.
    bool is_mark(char32_t c) const { return c < 0x80 ? ascii_marks_[c] : marks_.is_mark(c); }

    void generate(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const;
    void plain_words(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const;

    common::Punctuation marks_;
    // The answers of `is_mark` and `separates` for the ASCII range.
    std::array<bool, 128> ascii_marks_{};
    std::array<bool, 128> ascii_separates_{};
};

// "~" or "±" before a cardinal, decimal or fraction: the word "సుమారు" or "ప్లస్ మైనస్" as
// its own token, then the reading of the number.
void prefixed_numeric(std::u32string_view chars, std::string_view text, size_t end,
                      std::vector<lattice::Candidate> & out);

class Te : public pipeline::Grammar {
public:
    Te();

    std::string_view code() const override { return "te"; }
    lattice::Shape shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;
    std::string_view token_join() const override { return " "; }

private:
    Union union_;
    common::NotEqual not_equal_;
    common::SpacedSign times_;
    common::SpacedSign slash_;
    common::SpacedSign equals_;
    common::GluedFormula formula_;
    common::RaceTimes race_comma_;
    common::RaceTimes race_point_;
    common::HoursRaceTimes race_hours_;
    common::ThousandthsLapTimes race_thousandths_;
    common::Ibans ibans_;
    common::Punctuation punct_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "te", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::te
