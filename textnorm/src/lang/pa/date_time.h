#pragma once

// Punjabi dates (numeric, day-month-year phrases, eras, year ranges, decades) and clock
// times (hours and minutes, seconds, day-period markers, zones, ranges).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace talvex_textnorm::lang::pa::date_time {

// Keys and all their non-empty prefixes.
class PrefixSet {
public:
    void add(std::string_view key);
    // Whether the text and some key are prefix-related.
    bool overlaps(std::string_view text) const;

private:
    std::unordered_set<std::string> prefixes_;
    std::unordered_set<std::string> words_;
};

const std::unordered_set<std::string> & day_keys();
const PrefixSet & month_prefixes();
// Whether four digits after `word` are a year (ਜਨਮ 1920, ਈ. 1600).
bool year_prefix(std::string_view word);
// The starts of the era words and of the words a year takes after it (1947 ਵਿੱਚ).
const PrefixSet & era_prefixes();

// A full month name from a name or an abbreviation with or without its point.
std::optional<std::string_view> month(std::string_view text);

std::optional<int64_t> date_read(std::string_view text, std::string * tag);
std::optional<std::string> date_tag(std::string_view text);
std::optional<int64_t> date_cost(std::string_view text);

enum class Period { NONE, AM, PM };
struct ClockParts {
    std::string_view core;
    Period           period = Period::NONE;
    std::string_view zone;  // spoken form, empty when none
};
ClockParts clock_suffixes(std::string_view text);
// Slot of a one- or two-digit numeral, 0..419.
std::optional<size_t> clock_key(std::string_view text);
std::optional<std::string_view> hours_word(std::string_view text);
std::optional<std::string_view> minutes_word(std::string_view text);

// One end of a time range: the hour with its minutes.
std::optional<std::string> endpoint(std::string_view text);

std::optional<int64_t> time_read(std::string_view text, std::string * tag);
std::optional<std::string> time_tag(std::string_view text);

// A fiscal or school year at `pos` beside its word, its second year by its last two digits
// ("2023-24 ਵਿੱਤੀ ਸਾਲ ਵਿੱਚ"): the end and the words of the one year's name (ਦੋ ਹਜ਼ਾਰ
// ਤੇਈ-ਚੌਵੀ).
std::optional<std::pair<size_t, std::string>> fiscal_year(std::u32string_view chars, size_t pos);

}  // namespace talvex_textnorm::lang::pa::date_time
