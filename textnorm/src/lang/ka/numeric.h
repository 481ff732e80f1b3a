#pragma once

// Whether a Georgian token text is a number, a decimal, a number range or a fraction, and
// the tag texts of those readings with their weights (lower is better).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ka::numeric {

using Reading = std::pair<std::string, double>;

// `name: "value"`.
std::string field(std::string_view name, std::string_view value);
// `name { body }`.
std::string tag(std::string_view name, std::string_view body);

bool is_dash(char32_t c);
// Whether `word` is a scale word or its abbreviation after a number ("ათასი", "მლნ").
bool scale_word(std::string_view word);
// The byte length of a leading "-" or U+2212, or 0.
size_t sign_bytes(std::string_view text);
bool is_georgian_letter(char32_t c);

// The offset and byte length of the first dash character; npos when none.
std::pair<size_t, size_t> first_dash(std::string_view text);

struct Split {
    std::string_view head;
    std::string_view suffix;  // empty when none
};
// A Georgian ending of 1 to 16 letters after the last dash ("10-ში" gives 10 and ში).
Split split_suffix(std::string_view text);

// Whether every character may stand in a cardinal token.
bool may_cardinal(std::string_view text, bool letters);
// Two numbers joined by a dash: "from" and "up to" glued to them.
std::optional<Reading> range_weight(std::string_view text);
std::vector<Reading> cardinal_tag(std::string_view text);

struct Cost {
    bool accepted = false;
    double weight = 0;
};
// What graph_utils::all_number accepts, with its weight, without building words.
Cost all_number_cost(std::string_view text);
Cost decimal_cost(std::string_view text);
// The fields of a decimal tag (without class and braces) and its weight; a case `ending`
// goes onto the last word of the fraction ("0,05-ზე" ნული მთელი ნული ხუთზე).
std::optional<Reading> decimal_body_weight(std::string_view text, std::string_view ending = {});

// Two numbers, one of them a decimal at least, joined by a dash: "1,2–3,4" is ერთი მთელი
// ორიდან სამი მთელი ოთხამდე.
std::optional<Reading> decimal_range(std::string_view text);

// The fraction readings of a vulgar fraction or a slash fraction.
std::vector<Reading> fraction_tags(std::string_view text);

// The words of a fraction of two small numbers over a slash before a unit: "1/2" ნახევარი,
// "3/4" სამი მეოთხედი.
std::optional<std::string> unit_fraction_words(std::string_view text);
// Two numbers joined by a slash read as a blood pressure: "120/80" ას ოცი ოთხმოცზე.
std::optional<std::string> pressure(std::string_view text);
// `pressure` as a cardinal where the text alone has its shape, not a fraction's: two or three
// digits on each side, the upper larger, the lower from 30.
std::vector<Reading> pressure_tag(std::string_view text);
// A number and the year after a slash, as documents are numbered, "15/2020" თხუთმეტი ორი ათას
// ოცი: no fraction has a year below its line. The tag is a cardinal.
std::optional<std::string> numbered_year(std::string_view text);
std::vector<Reading> numbered_year_tag(std::string_view text);

}  // namespace talvex_textnorm::lang::ka::numeric
