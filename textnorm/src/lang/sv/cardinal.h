#pragma once

// Swedish cardinals ("42", "-7", "1 234 567", "1.234.567", "007"), ranges of two integers
// ("5-10") and serial numbers and powers ("A4", "COVID-19", "10^3"), and the digit-run
// readings every number category starts from.

#include "sink.h"

#include "../../tag.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::sv::cardinal {

// An integer as the text writes it.
struct CardinalRecipe {
    std::u32string_view characters;  // digits and group blanks, no sign
    size_t              end = 0;
    int64_t             weight_adjustment = 0;
    bool                common = false;      // a final one is "en"
    bool                en_million = false;  // "en miljon" rather than "miljon"

    // Appends the integer's words.
    void append(std::string & out) const;
};

// The readings of the digits at a position, in order of increasing end.
struct DigitRuns {
    std::array<CardinalRecipe, 24> items;
    size_t                         size = 0;

    const CardinalRecipe * begin() const { return items.data(); }
    const CardinalRecipe * end() const { return items.data() + size; }
};

// One blank may follow a first group of one to three digits, then only whole groups of
// three; no digit after a leading zero; at most 24 digits.
DigitRuns digit_runs(std::u32string_view chars, size_t pos, bool common, bool en_million);
// The same, and the whole number when points group it in thousands (3.500.000), as an
// amount or a measure may be written.
DigitRuns runs_with_points(std::u32string_view chars, size_t pos, bool common, bool en_million);

// -1000 for every group of three digits above the lowest two whose value is exactly 1.
int64_t million_adjustment(std::string_view digits);
// The ASCII digits of `characters`.
std::string ascii_digits(std::u32string_view characters);

// The position after a range dash ("-", "–", "—") at `pos`, written alone or with one blank
// on each side; 0 when none stands there.
size_t range_dash_end(std::u32string_view chars, size_t pos);

void classify(std::u32string_view chars, size_t pos, Sink & sink);
void classify_range(std::u32string_view chars, size_t pos, Sink & sink);
void classify_serial(std::u32string_view chars, size_t pos, Sink & sink);
// The serial or power reading at `pos` (its end and tag text), found from the text alone.
std::optional<std::pair<size_t, std::string>> render_serial(std::u32string_view chars, size_t pos);

}  // namespace talvex_textnorm::lang::sv::cardinal

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_cardinal(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::sv
