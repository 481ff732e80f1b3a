#pragma once

// Measures: a number with a unit (5 km, 2.5 kg/m², 6-8 ft, 1/2 in), a unit alone after a
// slash or "per", radio bands (98.5 FM), a decimal with letters or a multiplier (4.5-star,
// 1.5x), letters with a decimal (AK-4.7), street addresses and arithmetic statements.
// The unit, address and arithmetic readers live in measure_units.cpp, measure_address.cpp
// and measure_math.cpp.

#include "../../../lattice.h"
#include "../../../text.h"
#include "../graph_utils.h"
#include "../records.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::en::taggers::measure {

// A unit reading: a main unit, a per-unit, or both; rows of UNIT.
struct UnitR {
    uint16_t has_unit = 0;
    uint16_t unit = 0;
    uint16_t has_per = 0;
    uint16_t per = 0;
    uint8_t plural = 0;
};

// A whole number or two joined by a range, dimension or product separator.
struct CardR {
    enum : uint8_t { RANGE = 0, DIMENSION = 1, PRODUCT = 2 };
    uint32_t pair = 0;
    uint32_t second_start = 0, second_end = 0;
    uint8_t kind = RANGE;
    uint32_t first_start = 0, first_end = 0;
};

struct MeasureR {
    enum Kind : uint8_t { DECIMAL = 0, CARDINAL = 1, FRACTION = 2, UNIT_ALONE = 3, LETTER_PREFIXED = 4 };
    enum Suffix : uint8_t { UNITS = 0, BAND = 1, LETTERS = 2, TIMES = 3 };
    uint8_t kind = DECIMAL;
    uint8_t suffix = UNITS;                       // DECIMAL
    bool am = false;                              // DECIMAL with BAND
    uint32_t letters_start = 0, letters_end = 0;  // DECIMAL with LETTERS
    uint32_t hyphen = 0;                          // LETTER_PREFIXED
    uint16_t unit_row = 0;                        // UNIT_ALONE
    bool one = false;                             // CARDINAL: the number is the digit 1
    decimal::DecR dec;
    fraction::FracR frac;
    CardR card;
    UnitR unit;
};

using Readings = graph_utils::Outs<std::optional<MeasureR>>;

// ---- units ----

const text::Table & UNIT();
const text::Table & UNIT_LOWER();
const std::vector<std::pair<std::string, std::string>> & UNIT_FORMS();  // singular, plural

// step(end, row) for every UNIT row matching at `start`: exact keys, then the forms that
// begin with a capital.
void graph_unit(std::u32string_view chars, size_t start, const std::function<void(size_t end, uint16_t row)> & step);
// A unit starts at `pos` and may end where it ends (a word end or a slash).
bool unit_starts(std::u32string_view chars, size_t pos);
// The unit readings at `pos`: main units, main units with a per-unit, a per-unit alone.
void units(std::u32string_view chars, size_t pos, bool plural, graph_utils::Outs<UnitR> & out);
// `units: "…"` for a unit record.
void write_units(std::string & out, const UnitR & unit);
// Empty while LAZY is set.
std::string units_text(const UnitR & unit);

// ---- cardinal numbers and pairs ----

using Follow = bool (*)(std::u32string_view chars, size_t end);

void card_spans(graph_utils::Outs<CardR> & out, std::u32string_view chars, size_t start, Follow follow);
// The name of chars[a, b), empty when it has none.
std::string with_and_name(std::u32string_view chars, size_t a, size_t b);
// The name of the record's number or pair.
std::string card_name(std::u32string_view chars, const CardR & card);

// ---- addresses and arithmetic ----

void address(std::u32string_view chars, size_t start, graph_utils::Outs<> & out);
// Whether the text at `start` looks like an arithmetic statement worth reading.
bool math_shape(std::u32string_view chars, size_t start);
void math(std::u32string_view chars, size_t start, graph_utils::Outs<> & out);

// ---- the tagger ----

// Every measure reading at `start` (start < chars.size()).
void measure_spans(std::u32string_view chars, size_t start, Readings & out);
// The text of a reading (inside `measure { … }`) from its record.
std::string reading_text(std::u32string_view chars, size_t start, const MeasureR & record);

class Measure : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::measure
