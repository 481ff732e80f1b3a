#pragma once

// Hungarian measures: a number before a unit ('5 km', '3,5 kg-ot', '1/2 l', '5-10 km/h'),
// a number before 'x' or a hyphen and letters ('3x', '5-féle'), and letters before a
// hyphen and a number ('XY-12'); with the unit tables they read.

#include "../mod.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::hu::taggers::measure {

struct UnitMatch {
    size_t                          end = 0;
    std::optional<std::string_view> unit;
    std::optional<std::string_view> per;
    bool                            bare_s = false;

    // The `units` text, its blanks as U+00A0.
    std::string render() const;
};

// Every unit reading after a number that ends at `number_end`, with the position it starts at.
void unit_readings(std::u32string_view chars, size_t number_end,
                   const std::function<void(size_t, const UnitMatch &)> & callback);

class Measure : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::measure
