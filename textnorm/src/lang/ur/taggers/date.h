#pragma once

// Dates: numeric dates, a day or a year beside an Urdu month name, years with an era,
// decades, ordinal centuries, year ranges, years after a year word or before a
// postposition, years already in words, and bare era abbreviations.

#include "sink.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace talvex_textnorm::lang::ur::taggers::date {

inline constexpr std::u32string_view MONTHS[] = {U"جنوری", U"فروری", U"مارچ",  U"اپریل", U"مئی",   U"جون",
                                                 U"جولائی", U"اگست", U"ستمبر", U"اکتوبر", U"نومبر", U"دسمبر"};

struct Suffix {
    std::u32string   key;
    std::string_view era;
};
// Era abbreviations and their spoken eras, in table order.
const std::vector<Suffix> & YEAR_SUFFIXES();
// The postpositions after a year, each with its leading space.
const std::vector<std::u32string> & SUFFIXES();
// The character sequences a date may begin with, by their first character.
const std::unordered_map<char32_t, std::vector<std::u32string>> & START_KEYS();
// The non-digit characters inside a date, and the characters a date may end with.
const std::unordered_set<char32_t> & INPUT_CHARS();
const std::unordered_set<char32_t> & DATE_ENDS();

// The day word of "1"-"9" and "01"-"31"; the month name of "1"-"9" and "01"-"12".
std::optional<std::string_view> parse_day(std::u32string_view digits);
std::optional<std::u32string_view> parse_month_num(std::u32string_view digits);

void classify(std::u32string_view chars, size_t start, Sink & sink);

}  // namespace talvex_textnorm::lang::ur::taggers::date
