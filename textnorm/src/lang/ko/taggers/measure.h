#pragma once

// Quantities: a whole, decimal or fractional number followed by a unit (5kg, 3.5 km/h,
// 1/2 L, -2.5 °), read as a measure token with Korean number and unit words.

#include "../graph_utils.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::ko::taggers::measure {

// Unit keys (case-sensitive) and their Korean words.
const text::Table & unit_table();

// Whether a unit (or '/') stands at q.
bool unit_at(Chars chars, size_t q);
// Whether a unit stands at the first non-white-space place at or after position.
bool unit_follows(Chars chars, size_t position);

// The per-unit readings (퍼 ...) of a '/' at q.
Spans per(Chars chars, size_t q);
// Each number reading with every unit after it, written as open + number + close + units.
// How a distance per hour reads: as it is written, as a speed after 시속, or without its hour
// after a 시속 written before the number.
enum class PerHour { Written, Speed, Dropped };
Spans with_unit(Chars chars, const Spans & numbers, std::string_view open, std::string_view close,
                PerHour per_hour = PerHour::Speed);

// The list tagger of the measure branch.
Spans tag(Chars chars, size_t start);

}  // namespace talvex_textnorm::lang::ko::taggers::measure
