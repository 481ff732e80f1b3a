#pragma once

// The German decimal scanner (a decimal comma, a scale word, or both) and the decimal
// tagger; the money and measure taggers scan with it too.

#include "../mod.h"

#include "../../common.h"

#include <functional>
#include <optional>
#include <utility>

namespace talvex_textnorm::lang::de::taggers::decimal {

using Extent = std::pair<size_t, size_t>;  // [start, end) in the text

// One decimal reading.
struct Dec {
    std::optional<Extent> fraction;  // the digits after the comma
    std::optional<Extent> quantity;  // a scale word
    Extent                integer;   // the digits before the comma
    bool                  negative = false;

    // Appends the `integer_part`, `fractional_part` and `quantity` fields.
    void body(std::u32string_view chars, common::TagWriter & tag) const;
    // Appends the field of the sign, a range's when a number stands before it: 1,5-2,5 kg.
    void sign(std::u32string_view chars, common::TagWriter & tag) const;
};

// The scale words ("million", "milliarden", ...), matched in lower case.
const text::Table & quantities();

using MayEnd = std::function<bool(size_t)>;
using EmitDec = std::function<void(size_t end, int64_t cost, const Dec & reading)>;

// The unsigned decimal readings that begin at `start`.
void wo_negative(std::u32string_view chars, size_t start, const MayEnd & may_end, const EmitDec & emit);
// wo_negative with every reading carrying `negative`.
void fst(std::u32string_view chars, size_t start, bool negative, const MayEnd & may_end, const EmitDec & emit);

class Decimal : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::decimal
