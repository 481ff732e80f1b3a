#pragma once

// The Bengali date tagger: decades, year ranges, years with an era, numeric dates, and a
// day or a month name followed by a month or a year; the tag fields hold spoken words.
// Also the row reader that the Bengali table builders share.

#include "../../lattice.h"
#include "numbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::bn::date {

using Map = std::unordered_map<std::string, std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Key and value of every line holding a tab (split at the first one); a later key wins.
Map rows(std::string_view text);
// The same rows as a list in text order, repeated keys kept.
Pairs row_list(std::string_view text);

struct Tables {
    std::vector<std::string> month_names;  // calendar order, the Gregorian then the Bengali months
    Map                      month_abbr;
    Map                      days;
    Map                      day_ordinal;
    Map                      months;
    Pairs                    year_suffix;
    // By first character: the month names, the abbreviations (longest first, so that
    // "সেপ্ট." is not read as "সেপ" and a dot), and the day keys (cardinals, then ordinals).
    std::unordered_map<char32_t, std::vector<std::string>> month_name_index;
    std::unordered_map<char32_t, Pairs>                    month_abbr_index;
    std::unordered_map<char32_t, Pairs>                    day_index;
    std::unordered_set<char32_t>                           date_ends;
};

const Tables & tables();

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
bool might_match(std::string_view text);
// The full month name at the start of `text` and the bytes it takes.
std::optional<std::pair<std::string_view, size_t>> month_name_lookup(std::string_view text);
void for_each_year(std::string_view text, bool loose, const numbers::Sink & sink);

}  // namespace talvex_textnorm::lang::bn::date
