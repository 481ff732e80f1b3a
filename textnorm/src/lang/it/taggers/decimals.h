#pragma once

// Italian decimal numbers ("3,14", "1.250,5") and numbers with a quantity word
// ("2 milioni"): the per-text cache of readings the decimal, money and measure taggers
// share, the tag fields of a reading, and the decimal tagger.

#include "tagger.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::it::taggers::decimals {

const text::Table & quantities();

struct Dec {
    bool has_fraction = false;
    size_t fraction_from = 0;  // just after the comma
    size_t fraction_to = 0;
    const text::Row * quantity = nullptr;  // the quantity row, when a quantity word follows
    size_t end = 0;
    int64_t cost = 0;
    std::array<char, 24> digits{};  // the integer part without separators
    uint8_t count = 0;
    bool restore_apocope = false;  // set on readings with a fraction

    std::string_view integer() const {
        return {digits.data(), count};
    }
    // Appends integer_part, then fractional_part and quantity where the reading has them.
    static void fields(const Dec & dec, std::u32string_view text, std::string & out);
};

using Readings = std::shared_ptr<const std::vector<Dec>>;

// Every reading starting at `start`, found once per position of the current text.
Readings readings(std::u32string_view text, size_t start);
// Empties the calling thread's cache and sizes it for a text of n characters.
void reset_cache(size_t n);

// The words of a fractional part and their cost, none when it has no reading.
std::optional<int64_t> fraction_reading(std::string_view digits, std::string * words);
// Appends one digit's word, after a space when `out` is not empty.
void single(char digit, std::string & out);

class Decimal : public Tagger {
  public:
    using Tagger::Tagger;
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
};

}  // namespace talvex_textnorm::lang::it::taggers::decimals
