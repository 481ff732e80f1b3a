#pragma once

// Chinese dates (branch 0): year-led dates with 年, 月 and a day unit, numeric dates with
// separators, era prefixes and suffixes, and ranges with or without a leading 从.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::text {
struct Table;
}

namespace talvex_textnorm::lang::zh::taggers {

struct Sink;

namespace date {

using Chars = std::u32string_view;

// One recognised date; its texts are table words or fixed list entries.
struct G {
    bool has_year = false;
    size_t year_start = 0;
    size_t year_end = 0;
    size_t end = 0;
    std::string_view era;
    std::string_view month;
    std::string_view day;
    bool hao = false;  // the day written with 号, said so
    bool era_first = false;
};

// The characters after a run of digits at which a date may start.
constexpr std::u32string_view FOLLOWERS = U"-./ABCabc·号年日號月";
// The characters after a bare year that may join it to a second year ("2010到2015年").
constexpr std::u32string_view YEAR_RANGE_FOLLOWERS = U"~到至—–－";

// Slots 0..99 for two-digit keys, 100..109 for one-digit keys.
using Index = std::array<std::optional<std::string_view>, 110>;
// The values of a table keyed by one or two ASCII digits; any other key, or a key given
// twice, is an internal failure.
Index index(const text::Table & table);

// The position after a unit of the first `allowed` of `units` that follows one or two
// digits at `start`, with the index word of the digits.
struct Unit {
    size_t end;
    std::string_view word;
};
std::optional<Unit> unit(Chars chars, size_t start, const Index & index, std::u32string_view units, size_t allowed);

// Appends the date's fields, separated by single spaces.
void write(const G & g, Chars chars, std::string & out);

// Reports every date and date range starting at `pos`.
void spans(Chars chars, size_t pos, Sink & sink);

}  // namespace date
}  // namespace talvex_textnorm::lang::zh::taggers
