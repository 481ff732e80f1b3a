#pragma once

// The readings the union classifier proposes for one span, by category.

#include "../../lattice.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::odia::readings {

constexpr int32_t CLOCK_ID = 2000;
constexpr int32_t DATE_ID = 3000;
constexpr int32_t FRACTION_ID = 6000;
constexpr int32_t ORDINAL_ID = 7000;
constexpr int32_t DECIMAL_ID = 8000;
constexpr int32_t TELEPHONE_ID = 9000;
constexpr int32_t NUMBER_ID = 11000;
constexpr int32_t RAW_ID = 12000;

constexpr int64_t CALENDAR_WEIGHT = 1090000;
constexpr int64_t READING_WEIGHT = 1100000;
constexpr int64_t CARDINAL_WEIGHT = 1120000;
constexpr int64_t SIGNED_WEIGHT = 1020000;
constexpr int64_t DIGITWISE_WEIGHT = 1070000;
constexpr int64_t RAW_WEIGHT = 100000000;

// A span and the facts the union gathered about it while it grew.
struct Span {
    std::string text;
    size_t end = 0;
    bool digit = false;
    bool all_digits = true;
    size_t digits = 0;
    bool zero_first = false;
    uint64_t value = 0;
    bool space = false;
    bool fraction = false;
    bool separator = false;
    bool latin = false;
    bool colon = false;
    bool hyphen = false;
    bool slash = false;
    bool currency = false;
    bool postal = false;  // after a postal code's name: six digits are read one by one
    bool bar_code = false;  // after a bar code's name (EAN): its digits are read one by one
    bool train = false;     // after a train's name (ଏକ୍ସପ୍ରେସ): five digits are read one by one
    bool account = false;   // after ଖାତା ନମ୍ବର: nine digits or more are read one by one
    bool roll = false;  // after ରୋଲ ନଂ or ଆଧାର ନମ୍ବର: four digits or more are read one by one
};

using Out = std::vector<lattice::Candidate>;

// Case endings written onto a number or a clock time (1936ରେ, 10:30ରେ), spoken joined to
// its last word.
inline constexpr std::string_view CASE_ENDINGS[] = {"ରେ", "ର", "କୁ", "ରୁ", "ଠାରୁ"};

// The part of the day said before a time of the 12-hour clock, by the hour of the 24-hour clock.
std::string_view day_part(unsigned hour);

void digit_run(const Span & s, Out & out);
// Whether the span is a signed number; its candidates are then the only ones.
bool signed_number(const Span & s, Out & out);
void cardinals(const Span & s, Out & out);
void ordinals(const Span & s, Out & out);
void decimals(const Span & s, Out & out);
void telephone(const Span & s, Out & out);
// Whether the text is a mobile number written without its zero, a grouped number with it, or
// a toll-free number (1800-425-1234), all read digit by digit.
bool mobile_shaped(std::string_view text);
void fractions(const Span & s, Out & out);
void money(const Span & s, Out & out);
void measures(const Span & s, Out & out);
void clock(const Span & s, Out & out);
void dates(const Span & s, Out & out);

// The span split at a dash or " to " into two clock times, or nothing.
struct ClockRange {
    std::string left;
    std::string right;
};
bool clock_range(const std::string & text, ClockRange & range);

}  // namespace talvex_textnorm::lang::odia::readings
