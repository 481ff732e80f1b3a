#pragma once

// Turkish telephone numbers: groups of digits with an optional lead word, country code,
// area code and extension, each group read as a number or digit by digit.

#include "sink.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::telephone {

constexpr int64_t WEIGHT = 1030000;
constexpr int64_t DIGITS_COST = 500000;

struct Reading {
    std::string text;
    int64_t cost = 0;
};

// One candidate per reading of the span, at the telephone weight plus the reading's cost.
void visit(std::string_view text, Sink & sink);
std::vector<Reading> readings(std::string_view text);

// Whether `text` is a national number as Turkey prints it, "0212 555 12 34": a zero and the
// three digits of the area, then groups of three, two and two digits.
bool national(std::string_view text);

// The readings of one group of 1 to 4 digits.
std::vector<Reading> chunk(std::string_view group);
// The readings of a body of 2 to 6 groups.
std::vector<Reading> body(std::string_view text);

}  // namespace talvex_textnorm::lang::tr::telephone
