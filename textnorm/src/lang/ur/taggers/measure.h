#pragma once

// Quantities with units: a number and a unit (5 kg, 12.5 km/h, 3 گز), a percent sign
// before the number (% 50), dimensions (4x6), year counts (25 yr), ranges with a unit
// (5-10 km) and the quarter words before time and count units (2.5 گھنٹے as ڈھائی گھنٹے).

#include "sink.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::ur::taggers::measure {

struct Unit {
    std::u32string   key;
    std::string_view spoken;
};
using UnitIndex = std::unordered_map<char32_t, std::vector<const Unit *>>;

// Longest key first.
const std::vector<Unit> & UNITS();
const std::vector<Unit> & QUARTERLY_UNITS();
const UnitIndex & UNITS_BY_FIRST();
const UnitIndex & QUARTERLY_BY_FIRST();

// Whether some unit key (or a quarter word, or "yr") ends chars[0, n).
bool unit_ends_at(std::u32string_view chars, size_t n);
// Whether a unit key starts at `at`, or a quarter word.
bool unit_starts_at(std::u32string_view chars, size_t at);

// Whether chars[0, n) ends with a city or province name, or with an address keyword.
bool ends_in_city(std::u32string_view chars, size_t n);
bool context_ends_at(std::u32string_view chars, size_t n);
// Whether the rest of a count, a blank and an area word (or the start of one up to the end)
// follow chars[0, n) ("1200 مربع فٹ"): the count is an area.
bool area_follows(std::u32string_view chars, size_t n);

// The address readings of the window chars[start, chars.size()): house number and street
// words before a city (and a postal code), or pieces around an address keyword.
void classify_context_address(std::u32string_view chars, size_t start, Sink & sink);

// The readings of chars[start, chars.size()).
void classify_with_address(std::u32string_view chars, size_t start, Sink & sink, bool with_address);

}  // namespace talvex_textnorm::lang::ur::taggers::measure
