#pragma once

// The German number grammar (up to 24 digits as number words, and the cost of a digit
// string) and the cardinal tagger.

#include "measure.h"

#include "../mod.h"

#include "../../common.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::de::taggers::cardinal {

// The number words of the tables.
struct Words {
    std::string                 zero;
    std::array<std::string, 10> digit;  // 2..9
    std::array<std::string, 10> teen;   // [d]: 10 + d
    std::array<std::string, 10> ties;   // [d]: d * 10
    std::string                 one;
    int64_t                     one_weight = 0;
};

const Words & words();

// The longest digit string the grammar reads.
constexpr size_t MAX_DIGITS = 24;

bool is_digit(char32_t c);
// A space, a no-break space or a narrow no-break space: the blanks that group thousands
// (1 234 567) and stand between an amount and its currency (12,99 €).
bool is_blank(char32_t c);
// The end of the run of ASCII digits from `pos`.
size_t digit_end(std::u32string_view chars, size_t pos);

// Appends the words of `digits`; false (nothing appended) for an empty string, more than
// 24 characters, a non-digit, or a leading 0 of several digits.
bool write_graph(std::u32string_view digits, std::string & out);
// The ASCII digits one word each, as after a decimal comma: 045 is null vier fünf.
std::string spell_digits(std::u32string_view digits);
// The cost of `digits`, or none where write_graph fails.
std::optional<int64_t> graph_cost(std::u32string_view digits);
// The words of one to three digits without a leading 0 ("1" is "eins" at weight 0); the
// weight of the last word, or none with `out` unchanged.
std::optional<int64_t> write_h3(std::u32string_view digits, std::string & out);

// The digits of the grouped thousands ("1.200", "1 200") that start at `s`, and their end; none
// when no such number stands there.
struct Grouped {
    std::u32string digits;
    size_t         end;
};
std::optional<Grouped> grouped(std::u32string_view chars, size_t s);
// Whether a word for a ratio stands before the number at `pos`: im Verhältnis 14:30,
// Maßstab 1:50.
bool ratio_word_before(std::u32string_view chars, size_t pos);
// Whether a word for a result stands before the number at `pos`: endete 21:17, Sieg 3:0.
bool score_word_before(std::u32string_view chars, size_t pos);

// The gender of a noun often counted with a digit after a blank at `at`, or none: Tasse,
// Jahr, Monat; with `plural` also its plural forms, Jahren, Wochen, Kindern.
std::optional<measure::Gender> counted_noun_at(std::u32string_view chars, size_t at, bool plural = false);
// The digits of chars[pos, end) without the marks of grouped thousands.
std::u32string plain_digits(std::u32string_view chars, size_t pos, size_t end);

// The `negative` (or, after a digit, `range`, or with `score` a `score` where the hyphen or
// colon joins a score) and `integer` fields of a cardinal over chars[pos, end), which may be
// grouped thousands.
void fields(std::u32string_view chars, size_t pos, size_t end, common::TagWriter & tag, bool score = false);

class Cardinal : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::cardinal
