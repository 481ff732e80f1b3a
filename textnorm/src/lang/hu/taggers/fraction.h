#pragma once

// Hungarian fractions ('3/4', '3 / 4', '½', '1½', '1 1/2', with a minus sign); the reading
// record is shared with the measure reader.

#include "cardinal.h"

#include "../mod.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace talvex_textnorm::lang::hu::taggers::fraction {

struct RawFraction {
    std::optional<cardinal::Value> integer_part;
    cardinal::Value                numerator = 0;
    cardinal::Value                denominator = 0;
    size_t                         end = 0;
    int64_t                        bonus = 0;
    bool                           negative = false;

    // The fields of the `fraction` class, without the class name and braces.
    std::string render() const;
};

// Every fraction reading that begins at `start`, in a fixed order.
void parse_raw_fraction(std::u32string_view chars, size_t start, const std::function<void(const RawFraction &)> & callback);

class Fraction : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::fraction
