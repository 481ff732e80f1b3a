#pragma once

// French dates: a day in digits (optionally after "le " or "les "), then a numeric month
// and year or a month name and year; an ISO date (2026-12-29); lists of days before a
// month name; decade words.

#include "../lazy.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::fr::taggers::date {

// One way to read a day: the article and the day digits [start, end), no leading "0".
struct Day {
    std::string_view prefix;
    size_t           start = 0;
    size_t           end = 0;
};

struct DayOptions {
    std::array<Day, 6> days;
    size_t             count = 0;

    const Day * begin() const { return days.data(); }
    const Day * end() const { return days.data() + count; }
};

// The month names without trailing white space, in month order.
const std::vector<std::u32string> & month_names_list();

DayOptions days(std::u32string_view chars, size_t start);

struct MonthMatch {
    size_t           end = 0;
    std::string_view name;  // as stored, a trailing space included
};

// The months whose stored name is written at `at`, in month order, then those whose
// abbreviation is: "janv." for janvier.
std::vector<MonthMatch> month_names(std::u32string_view chars, size_t at);

class Date final : public lattice::Classifier, public lazy::Lazy {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const override;
    void generate(std::u32string_view chars, size_t pos, lazy::Target & target) const override;
};

}  // namespace talvex_textnorm::lang::fr::taggers::date
