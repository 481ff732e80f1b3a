#pragma once

// The Czech grammar: one union classifier that proposes plain words itself and hands
// every other start to the reading collector, which grows a span from the start and reads
// it through the Czech categories; counted money and measure readings wait in a per-thread
// list until materialize writes them.

#include "../common.h"
#include "../punctuation.h"

#include "../../pipeline.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::cs {

namespace money {
struct Currency;
}
namespace measure {
struct Unit;
}

// The Czech names of the Latin letters, A to Z, as element symbols and codes are spelled: «H₂O» há dva ó.
inline constexpr std::array<std::string_view, 26> LETTER_NAMES = {
    "á",  "bé", "cé", "dé",  "é",  "ef", "gé", "há", "í",  "jé",         "ká",  "el",      "em",
    "en", "ó",  "pé", "kvé", "er", "es", "té", "ú",  "vé", "dvojité vé", "iks", "ypsilon", "zet"};

// Candidate ids.
enum Id : int32_t {
    WORDS_ID = 0,
    ELECTRONIC_ID = 1,
    TELEPHONE_ID = 2,
    CLOCK_ID = 3,
    DATE_ID = 4,
    YMD_DATE_ID = 5,
    MONEY_ID = 6,
    MEASURE_ID = 7,
    PERCENT_ID = 8,
    ORDINAL_ID = 9,
    TECHNICAL_ID = 10,
    CARDINAL_ID = 11,
    VERBATIM_ID = 12,
};

constexpr int64_t VERBATIM_WEIGHT = 100000000;

// A money or measure reading whose words materialize writes from its row and amount.
struct CountedReading {
    size_t                  start = 0;
    size_t                  end = 0;
    bool                    is_measure = false;
    const money::Currency * currency = nullptr;  // when !is_measure
    const measure::Unit *   unit = nullptr;      // when is_measure
    uint32_t                amount = 0;
    // The amount in the genitive after a preposition of the genitive, read with the noun's
    // form of many ("bez tří korun", "do pěti kilometrů"), or for a measure in the
    // instrumental after one of the instrumental ("s pěti kilogramy"); empty otherwise.
    std::string             declined_amount;
    bool                    instrumental = false;
};

// The process-wide punctuation classifier, weight 1.1.
const common::Punctuation & punct();
// Whether `c` ends a word: a reading starts only at the text's start or after one.
bool boundary(char32_t c);
// Whether the slash at `pos` divides in an equation ("10 / 2 = 5", its equals sign read already
// or not).
bool division_at(std::u32string_view chars, size_t pos);
// `name: "words"` with every blank written as U+00A0.
std::string name(std::string_view words);
std::string date_tag(std::string_view year, std::string_view month, std::string_view day);
// The candidates of one reading: its scale variants when it holds "jeden milion" or
// "jedna miliarda", else the words themselves; `weight` is in plain units.
void offer(std::vector<lattice::Candidate> & out, size_t end, std::string_view words, double weight, int32_t id);
void record_reading(const CountedReading & reading);
// Whether a preposition of the accusative ("pro", "na", "za", "přes") or a verb that takes it
// ("trvá", "stojí") stands before `start`.
bool accusative_before(std::u32string_view chars, size_t start);
// One of a feminine noun in the accusative: «pro 1 min.» pro jednu minutu, «za 1 Kč» za jednu korunu.
std::string accusative_one(std::string_view one);
// The square root of a whole number: «√2» odmocnina ze dvou.
std::optional<std::string> root_words(std::string_view digits);
// This thread's counted readings.
const std::vector<CountedReading> & counted_readings();
void clear_counted_readings();

class Union : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

    // Every reading of a span starting at `pos`; `top` is false in the collector's own
    // call after a prefix sign.
    static void collect(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out, bool top);
};

class Czech : public pipeline::Grammar {
  public:
    Czech();

    std::string_view code() const override { return "cs"; }
    lattice::Shape   shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier *   punct() const override;
    // Short weekdays written out ("Po–Pá" od pondělí do pátku, "So 9:00" sobota); an en dash, a
    // hyphen or a minus sign of an equation, glued or spaced, is its minus ("10–3=7", "10-3=7",
    // "10 – 3 = 7"); an aperture's number apart from its "f/" ("f/2.8" f dvě celé osm); a school
    // class with its letter's name ("třída 5.B" třída pět bé).
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string>    verbalize(const tag::FieldList & fields) const override;

  private:
    Union                   union_;
    common::MathSigns       math_signs_;
    common::RaceTimes       race_times_;
    common::Paces paces_;
    common::RaceGaps race_gaps_;
    common::SpacedSign equals_;
    common::BracketedPhones phones_;
    common::GluedFormula    formula_;
    common::Ibans ibans_;
    pipeline::Classifiers   classifiers_;
};

// The grammar of code "cs", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::cs
