#pragma once

// The Hebrew grammar: one rule classifier per reading category, each growing a span from
// its start and asking its category for the readings at every place the span may end; a
// word classifier as the last resort and a classifier of single marks. Candidates carry a
// weight and the number of their reading; the chosen ones are read again for their words.

#include "../../pipeline.h"
#include "../common.h"
#include "reading.h"

#include <array>
#include <optional>
#include <string>

namespace talvex_textnorm::lang::he {

// The reading categories in the order of the grammar's classifiers.
enum Kind : uint8_t {
    WHITELIST,
    DATE,
    TIME,
    ROMAN,
    MONEY,
    MEASURE,
    ELECTRONIC,
    TELEPHONE,
    SERIAL,
    FRACTION,
    DECIMAL,
    ORDINAL,
    CARDINAL,
};

// The longest span a rule classifier grows from one start (longer for addresses, which
// hold no blank): the scans and their readings stay bounded on text of any shape.
constexpr size_t MAX_SPAN = 32;
constexpr size_t MAX_ADDRESS_SPAN = 64;

// Blanks, and every mark at which a span may begin or end.
bool is_boundary(char32_t c);

class Rules : public lattice::Classifier {
public:
    Rules(Kind kind, ReadingsFn readings) : kind_(kind), readings_(readings) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    bool starts(std::u32string_view chars, size_t pos, size_t body) const;
    // Candidates of a number after a prefix letter and a dash, which start at the letter.
    void prefixed_candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const;
    void scan(std::u32string_view chars, size_t pos, size_t body, std::vector<lattice::Candidate> & out) const;
    // The reading of a candidate, before a range after בין takes its ל.
    void reading(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const;
    // Reports the weight of every reading of `span` that the scan offers.
    void offer(std::string_view span, uint16_t flags, bool complete, const WeightSink & report) const;

    Kind       kind_;
    ReadingsFn readings_;
};

class Word : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Marks : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

// A size of two whole numbers joined by an x, glued or between blanks, with its unit after a
// blank if any: "2x3 m" is שניים על שלושה מטר, "2 x 3" שתיים על שלוש.
class Dimensions : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Hebrew : public pipeline::Grammar {
public:
    Hebrew();

    std::string_view code() const override { return "he"; }
    lattice::Shape shape() const override { return lattice::Shape::of(2); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &marks_; }
    // The text without the mark of a game's minute ("בדקה ה-57'").
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;

private:
    std::vector<Rules> rules_;
    Word word_;
    Dimensions dimensions_;
    common::MathSigns math_signs_;
    common::GluedFormula formula_;
    common::SpacedSign times_;
    common::SpacedSign price_times_;
    Marks marks_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "he", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::he
