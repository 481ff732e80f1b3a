#pragma once

// The German measure tagger: a number and a unit (5 km, 2,5 kg, 3/4 h, 100 km/h, 5%),
// and the compact forms 3x, 3-fach and A-5.

#include "../mod.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::de::taggers::measure {

// Units as written, with their German names and weights.
const text::Table & units();

class Measure : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::measure
