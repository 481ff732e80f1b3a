#pragma once

// What the union's candidate scan and its tag writing share: the scan tables, the
// candidate identifiers, the telephone context rows and the name-field writer.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ta {

enum CandidateId : int32_t {
    WHITELIST_ID = 0,
    NAME_ID = 1,
    CARDINAL_ID = 2,
    DECIMAL_ID = 3,
    FRACTION_ID = 4,
    MEASURE_ID = 5,
    MONEY_ID = 6,
    DATE_ID = 7,
    TIME_ID = 8,
    TELEPHONE_ID = 9,
    ORDINAL_ID = 10,
    ELECTRONIC_ID = 11,
    SERIAL_ID = 12,
    ROMAN_ID = 13,
};

// The weight a prefix word ('~', '±') takes off the readings behind it.
constexpr int64_t PREFIX_BONUS = 2000000;

// A sign before a number and its words. A comparison's words follow a cardinal in the dative
// (பத்துக்கும் குறைவு); a plus sign is said only before a quantity or a short count standing
// alone (+5), never as a telephone number's.
struct PrefixSign {
    char32_t         written;
    std::string_view words;
    bool             than = false;
    bool telephone_sign = false;
    bool             root = false;  // said after the number in the genitive, as a "than" sign's words
};

// The sign `c` opens, if any.
const PrefixSign * prefix_sign(char32_t c);

using PrefixTable = std::unordered_map<char32_t, std::vector<std::u32string>>;

// Keys a Tamil word may begin a span with, and those it may continue one with.
const PrefixTable & tamil_starts();
const PrefixTable & tamil_continuations();
// Last characters of the scale words, first and last characters of currency keys.
bool quantity_end(char32_t c);
bool currency_first_char(char32_t c);
bool currency_last_char(char32_t c);
// The readings of a listed word or abbreviation (empty when it is none).
const std::vector<std::string_view> & whitelist(std::string_view key);
bool                                  numeric_whitelist_start();
// The scale words (ஆயிரம், லட்சம், ...) as (key, value) rows.
const std::vector<std::pair<std::string_view, std::string_view>> & scale_words();

// An amount written with a scale word after its number ("2.5 கோடி"): the number and the
// word, when the number reads as one side of a money range.
std::optional<std::pair<std::string_view, std::string_view>> scaled_amount(std::string_view amount);

// Context words of card numbers, of codes and of bar codes, with the least number of digits
// and cost.
struct ContextRow {
    std::vector<std::string_view> words;
    size_t                        min_digits;
    double                        cost;
};
const std::array<ContextRow, 3> & context_rows();
// The texts before and after a digit word accepted around `word`: (outer prefix,
// outer suffix) both pass the phrase test.
bool context_match(std::string_view prefix, std::string_view suffix, std::string_view word);

// The readings of a digit word beside a context word, with their costs, in the order of
// the context rows, the digit words and the context words; with their `number_part`
// fields when `with_fields`.
std::vector<std::pair<std::string, double>> context_readings(std::string_view text, bool with_fields);

// One blank before the end, or after the start, dropped.
std::string_view drop_blank_before(std::string_view text);
std::string_view drop_blank_after(std::string_view text);
// A month word without a trailing comma.
std::string_view without_comma(std::string_view word);
// A `name` field whose blanks are written as no-break spaces.
std::string name_field(std::string_view value);

}  // namespace talvex_textnorm::lang::ta
