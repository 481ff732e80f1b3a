#pragma once

// Swedish measures: a number written with digits, as a decimal, a scaled number or a
// fraction, followed by a unit ("5 km", "3,5 kg", "100 km/h", "20 °C", "5 KM"), and the
// decimal readings with a suffix or a letter prefix ("104,7FM", "2,5x", "A-2,5").

#include "sink.h"

#include "../../tag.h"
#include "../../text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::sv::measure {

const text::Table & units_common();
const text::Table & units_neuter();
const text::Table & unit_plurals();

// One unit reading after a number.
struct UnitRecipe {
    std::optional<std::string_view> unit;
    std::optional<std::string_view> per;
    size_t                          end = 0;
    int64_t                         weight = 0;

    // The unit words, blanks as no-break spaces.
    void append(std::string & out) const;
};

// Every unit reading in the plural after a number that ends at `start`, of either gender.
void plural_units(std::u32string_view chars, size_t start, const std::function<void(const UnitRecipe &)> & callback);

// Whether chars[start, end) is digits, one full stop and digits, not three after the stop.
bool period_valid(std::u32string_view chars, size_t start, size_t end);

void classify(std::u32string_view chars, size_t pos, Sink & sink);

}  // namespace talvex_textnorm::lang::sv::measure

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_measure(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::sv
