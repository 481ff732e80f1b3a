#pragma once

// The branch dispatcher: which kinds of reading a span may have, proposed as candidates
// that all end where the span ends.

#include "../../lattice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ka {

// Candidate identifiers: the kind of reading, which materialize writes from.
enum ReadingId : int32_t {
    WHITELIST_ID = 0,
    PHRASE_ID = 1000,
    CONTEXT_ID = 2000,
    TIME_ID = 3000,
    DECIMAL_ID = 4000,
    MEASURE_ID = 5000,
    CARDINAL_ID = 6000,
    ORDINAL_ID = 7000,
    FRACTION_ID = 8000,
    MONEY_ID = 9000,
    MONEY_RANGE_ID = 10000,
    DATE_ID = 11000,
    TELEPHONE_ID = 12000,
    ELECTRONIC_ID = 13000,
    SERIAL_ID = 14000,
    FALLBACK_ID = 15000,
};

// Where a lazy measure candidate splits its span into number and unit.
struct MeasureReading {
    uint64_t start = 0;
    uint64_t end = 0;
    int64_t weight = 0;
    uint64_t number_bytes = 0;
    bool decimal = false;
};

// A span of weekdays written short: "ორშ–პარ" is ორშაბათიდან პარასკევამდე.
std::optional<std::string> weekday_span(std::string_view t);

// The calling thread's measure records of the text being tagged.
std::vector<MeasureReading> & measures();

// A weight in whole units as millionths, rounded half away from zero and saturated.
int64_t to_millionths(double weight);

// The facts about a span's code points that decide which kinds of reading are tried.
struct SpanProfile {
    bool has_digit = false;
    bool has_space = false;
    bool has_colon = false;
    bool has_dot_or_at = false;
    bool has_separator = false;
    bool has_dash = false;
    bool has_fraction_char = false;
    bool has_other = false;
    bool has_whitespace = false;
    bool has_currency_initial = false;
    size_t comma_count = 0;
    size_t digit_count = 0;
    size_t char_count = 0;

    // Takes in the next code point of the span.
    void add(char32_t c);
};

// Proposes the readings of the span `text` ending at `end`; `base` is added to every
// weight, `prefix` put before and `suffix` after every tag text (then no candidate is lazy).
void branches(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, double base,
              std::string_view prefix, std::string_view suffix = {});
// `branches` with the profile of `text` already known (a span grown code point by code point).
void branches(std::string_view text, const SpanProfile & profile, size_t end, std::vector<lattice::Candidate> & out,
              double base, std::string_view prefix);

}  // namespace talvex_textnorm::lang::ka
