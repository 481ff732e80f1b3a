#pragma once

// Written forms with a fixed spoken form: the abbreviation list, symbols, "St." before a
// given name, dotted capitals (U.S.A.), a US state abbreviation after a town and a comma,
// Roman numerals after a monarch's name ("Louis XIV") or a word that counts ("Chapter
// IV"), and weekday abbreviations ("Mon-Fri", "Tue 9:00", "Wed."). Every reading is one
// `name` token.

#include "../../../lattice.h"
#include "../../../text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::en::taggers::whitelist {

// One reading in 64 bits: kind (bits 0-7), separator width (8-15), table row (16-31) and
// the end of the copied text (32-63). A Roman reading keeps the length of the word before
// the numeral as its width and the numeral's value as its row; a weekday reading the day as
// its row and the last day of a range plus one as its width (0 for a single day).
struct WhitelistR {
    enum Kind : uint8_t {
        SYMBOL = 0,
        SAINT = 1,
        LETTERS = 2,
        ENTRY = 3,
        TOWN_STATE = 4,
        REGNAL = 5,
        COUNTED = 6,
        WEEKDAY = 7
    };
    uint64_t bits = 0;

    static WhitelistR of(uint8_t kind, uint8_t width, uint16_t row, size_t copied_end) {
        return {static_cast<uint64_t>(kind) | static_cast<uint64_t>(width) << 8 | static_cast<uint64_t>(row) << 16 |
                static_cast<uint64_t>(copied_end) << 32};
    }
    uint8_t kind() const {
        return static_cast<uint8_t>(bits);
    }
    uint8_t width() const {
        return static_cast<uint8_t>(bits >> 8);
    }
    uint16_t row() const {
        return static_cast<uint16_t>(bits >> 16);
    }
    size_t copied_end() const {
        return static_cast<size_t>(bits >> 32);
    }
};

// A table keyed by field 1 with value field 2 of the rows that have both.
text::Table pairs(const std::vector<std::vector<std::string>> & rows);

const text::Table & TTS_T();
const text::Table & SYMBOL_T();
const text::Table & NAMES();
// State abbreviations (AL, and A.L) to state names.
const text::Table & STATE_INV();

// `name: "…"` of a reading, its blanks written as U+00A0.
std::string tag(std::u32string_view chars, size_t start, WhitelistR reading);

class WhiteList : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::whitelist
