#pragma once

// Georgian number words: cardinals counted in twenties, ordinals, digit-by-digit readings
// of zero-led strings, grouped thousands and case endings glued to a number word.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::ka::graph_utils {

// The word of 0 to 19.
std::string_view unit_word(unsigned value);
// Appends the reading of 0 to 999.
void write_under_thousand(unsigned value, std::string & out);
std::string under_thousand(unsigned value);
// Appends the reading of 0 to 999 999 999 999 999.
void write_cardinal(uint64_t value, std::string & out);
// 1 to 15 digits, no leading zero unless "0" alone.
std::optional<std::string> cardinal(std::string_view digits);
std::string ordinal_under_thousand(unsigned value, bool inner);
// 1 to 6 digits without a leading zero.
std::optional<std::string> ordinal(std::string_view digits);

struct Accepted {
    bool accepted = false;
    double weight = 0;
};
// Zero-led digits one by one (0.1), plain digits (0) or grouped thousands (0.01);
// appends nothing when refused.
Accepted number_into(std::string_view text, std::string & out);
std::optional<std::pair<std::string, double>> number(std::string_view text);
// `number` without the digit-by-digit reading.
std::optional<std::pair<std::string, double>> all_number(std::string_view text);
// The digits of a grouped number (first group 1 to 3 digits, then groups of 3 after a
// space, ",", "." or U+00A0; at most 15 digits), or nothing.
std::optional<std::string> grouped_digits(std::string_view text);

// The word with a case ending or postposition joined to it, its final vowel merged.
std::string glue_suffix(std::string_view word, std::string_view suffix);

// Whether `words` begin with a word in the dative or the adverbial or with a postposition that
// takes them ("დეკემბერს", "ლარად", "საათზე", "წუთში", "საათამდე"), not in the genitive ("წლის") nor a sign
// ("პლუს"): a number before it drops its final ი.
bool takes_short_number(std::string_view words);
// The words of a number before such a word: "ოცდახუთი" becomes ოცდახუთ.
std::string short_number(std::string words);

}  // namespace talvex_textnorm::lang::ka::graph_utils
