#pragma once

// The Indonesian grammar: one union classifier that grows a span from each start
// position and hands it, at every token boundary, to the scanner that reads every
// category; the shared punctuation classifier; and the verbalizer.

#include "../../pipeline.h"
#include "../common.h"
#include "../punctuation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::id {

// The character classes of a span, one bit per class, ORed over its characters.
struct Scan {
    static constexpr uint16_t DIGIT = 0x001;
    static constexpr uint16_t FRACTION = 0x002;
    static constexpr uint16_t SUPERSCRIPT = 0x004;
    static constexpr uint16_t SPACE = 0x008;
    static constexpr uint16_t MONEY_CHAR = 0x010;
    static constexpr uint16_t DATE_CHAR = 0x020;
    static constexpr uint16_t TIME_CHAR = 0x040;
    static constexpr uint16_t MEASURE_CHAR = 0x080;
    static constexpr uint16_t DECIMAL_MARK = 0x100;
    static constexpr uint16_t MONEY_START = 0x200;
    static constexpr uint16_t DATE_START = 0x400;
    static constexpr uint16_t AFTER_RATIO = 0x800;      // a word of a ratio before the span
    static constexpr uint16_t AFTER_WEEKDAY = 0x1000;   // a day of the week before the span
    static constexpr uint16_t BEFORE_PERCENT = 0x2000;  // "persen" after the span
    static constexpr uint16_t AFTER_RESULT = 0x4000;    // a verb of a match's result before the span
    static constexpr uint16_t CLOSING_STOP = 0x8000;    // the span's full stop ends the sentence

    uint16_t flags = DATE_START;

    void push(char32_t c);
    bool has(uint16_t bit) const { return (flags & bit) != 0; }
};

// The scanner's category ids.
enum Id : int32_t {
    WHITELIST = 0,
    ROMAN = 1000,
    TIME = 2000,
    DATE = 3000,
    MONEY = 4000,
    MONEY_RANGE = 5000,
    MEASURE = 6000,
    CARDINAL = 7000,
    FRACTION = 8000,
    ORDINAL = 9000,
    DECIMAL = 10000,
    TELEPHONE = 11000,
    ELECTRONIC = 12000,
    SERIAL = 13000,
    NAME = 14000,
};

// Whether a word of a ratio and a blank end at `pos` ("perbandingan 1:10", "encerkan 1:10"):
// the colon pair after it is a ratio, no clock time.
bool after_ratio_word(std::u32string_view chars, size_t pos);
// Whether a day of the week, "tanggal" or "pada" stands before `pos` ("Rabu (12/6)", "tanggal 12/1").
bool after_weekday(std::u32string_view chars, size_t pos);
// Whether the pair at chars[start, end) is a match's result after its verb ("kalah 0-2 dari
// Jepang"): a rising pair is a score too.
bool after_result_verb(std::u32string_view chars, size_t start, size_t end);
// Whether the full stop that ends chars[start, end) also ends the sentence: the text ends
// there, or a capital follows an abbreviation that no name follows ("3,99% p.a. Ini").
bool closing_stop(std::u32string_view chars, size_t start, size_t end);

// Appends a candidate; `cost` in plain units (1.1 for 1100000).
void emit(std::vector<lattice::Candidate> & out, size_t end, std::string text, double cost, int32_t id);
// Appends `text` with its no-break spaces as spaces.
void push_spoken(std::string & out, std::string_view text);

// Appends the candidates of one span that end at `end`; `want` asks for one id only.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, std::optional<int32_t> want,
              Scan scan);

// The tag text the scanner writes for a candidate of chars[start, candidate.end), found by
// running it again for the candidate's id and weight; nothing when it gives none.
std::optional<std::string> rebuild(std::u32string_view chars, size_t start, const lattice::Candidate & candidate);

// The first words of a span that may continue across white space.
bool can_span_space(std::string_view word);

class Union : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

class Indonesian : public pipeline::Grammar {
public:
    Indonesian();

    std::string_view code() const override { return "id"; }
    lattice::Shape shape() const override { return lattice::Shape::of(2); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override;
    // A spaced en dash of an equation is its minus (10 – 3 = 7).
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::optional<std::string> verbalize_split(const std::vector<tag::FieldList> & tokens) const override;
    std::string_view token_join() const override { return " "; }

private:
    Union                 union_;
    common::GluedFormula  formula_;
    common::AddressPostcodes postcodes_;
    common::DigitsAfterWords card_ends_;
    common::DigitsAfterWords accounts_;
    common::DigitsAfterWords numbered_;
    common::MaskedCardNumbers masked_cards_;
    common::RaceGaps gaps_;
    common::Ibans ibans_;
    pipeline::Classifiers classifiers_;
};

// The punctuation classifier, also the mark set of the span boundaries.
const common::Punctuation & MARKS();

// The grammar of code "id", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::id
