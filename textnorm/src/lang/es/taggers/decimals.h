#pragma once

// Spanish decimal numbers ("3,14") and numbers followed by a quantity word ("3 millones"):
// the reading finder shared with the money and measure taggers, the spoken fractional
// digits, and the decimal tagger.

#include "../mod.h"

#include "../../common.h"

#include "../../../text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::es::taggers::decimals {

const text::Table & QUANTITIES();

// One decimal reading at a start position (the start is not stored).
struct Dec {
    enum Kind : int32_t { INTEGER = 0, FRACTIONAL = 1 };

    int32_t           kind = INTEGER;
    size_t            fraction_end = 0;  // FRACTIONAL: after the last fractional digit
    size_t            end = 0;           // after the reading, quantity word included
    int64_t           weight = 0;        // cost without the tagger's base weight
    size_t            integer_end = 0;   // FRACTIONAL: the comma; INTEGER: where the digits stop
    const text::Row * quantity = nullptr;

    // Appends integer_part, fractional_part and quantity fields of the reading at `start`.
    void write(std::u32string_view chars, size_t start, std::string & out) const;
};

using Readings = std::shared_ptr<const std::vector<Dec>>;

// Empties this thread's memo and sizes it for a text of `len` characters.
void reset_memo(size_t len);

// The readings starting at a digit at `start` (no sign), memoized per position for the
// current text of this thread.
Readings wo_negative(std::u32string_view chars, size_t start);

// Appends the quantity variants of `d` to `out`.
void add_quantity(std::u32string_view chars, const Dec & d, std::vector<Dec> & out);

std::optional<int64_t> fractional_cost(std::string_view digits);

struct Fractional {
    std::string words;
    int64_t     cost = 0;
};
std::optional<Fractional> fractional(std::string_view digits);

std::string_view graph_digit(char digit);
// Appends " cero" (no leading blank on an empty output) per character of `text`; whether
// all of them are '0'.
bool zeros(std::string & out, std::string_view text);

// The words of the numbers of dotted_numbers at `pos`: dos punto cuatro punto uno.
std::string dotted_words(std::u32string_view chars, size_t pos, const common::DottedNumbers & dotted);

class Decimal : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::decimals
