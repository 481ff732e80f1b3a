#pragma once

// Chinese measures (branch 3): a number followed by a unit, possibly repeated («2kg300g»).

#include "decimal.h"

#include "../../../text.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::zh::taggers {

struct Sink;

namespace measure {

using Chars = std::u32string_view;

const text::Table & units_en();
const text::Table & all_units();
const std::vector<char32_t> & unit_first();
bool is_unit_first(char32_t c);
// Where a unit after a number that ends at x may start: at x, or after one blank before a
// unit not written in Chinese characters ("25 °C", "100 km/h").
size_t unit_start(Chars chars, size_t x);

// A number and its unit; `parent` is the node before it in a chain, or -1.
struct Node {
    bool is_decimal = false;
    size_t start = 0;  // integer reading: its digits
    size_t end = 0;
    std::u32string_view magnitude;  // integer reading: 万 or 亿 after its digits ("2万km")
    bool negative = false;
    decimal::Dec dec;  // decimal reading
    std::string_view unit;
    std::string_view per;  // the unit after "/" ("km/h"), or empty
    int parent = -1;
};

// Appends the chain that ends in node `index`, first node first, between the caller's
// "measure { " and " }"; each node after the first starts a measure token of its own.
void write(Chars chars, const std::vector<Node> & nodes, int index, std::string & out);

// Whether a unit follows the magnitude word at `at` ("2万km").
bool unit_after_magnitude(Chars chars, size_t at);

void spans(Chars chars, size_t pos, Sink & sink);

// The marks that join the two numbers of a range ("3-5个") and of a score ("3:1").
constexpr std::u32string_view RANGE_MARKS = U"-–~～";
constexpr std::u32string_view SCORE_MARKS = U":：";

// Where two counts of one counted word joined by a range mark at `p` end, the second count
// larger ("3天-5天", "9时-17时"); `p` when none stands there.
size_t counted_pair_end(Chars chars, size_t p);
// Whether the range mark at `pos` joins such two counts: it is no sign ("10元-20元").
bool joins_counted_pair(Chars chars, size_t pos);

// Whether a word of a dilution or a mix follows at `at`: the two numbers joined by a colon
// before it are a ratio, no clock time ("按1:10稀释", "1:20兑水").
bool mix_follows(Chars chars, size_t at);
// Whether a word of a match stands before the numbers from `start` or after them at `end`
// ("比分10 – 3", "10 – 3获胜"): two numbers there are a score.
bool score_word_near(Chars chars, size_t start, size_t end);
// The marks between the sides of a size ("30x40").
constexpr std::u32string_view TIMES_MARKS = U"xX×*";
// The operators of a sum with its result ("2+2=4").
constexpr std::u32string_view OPERATOR_MARKS = U"+-×*x÷/";
// The marks after a number that open its exponent: a caret, or a superscript digit or minus.
constexpr std::u32string_view POWER_MARKS = U"^\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u207B";

}  // namespace measure
}  // namespace talvex_textnorm::lang::zh::taggers
