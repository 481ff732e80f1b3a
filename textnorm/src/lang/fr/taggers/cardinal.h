#pragma once

// French cardinal numbers: the words of a digit string (groups of digits may be joined
// by single spaces), and the cardinal tagger.

#include "../lazy.h"
#include "../../common.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::fr::taggers::cardinal {

// What reading_into wrote.
enum Reading : int {
    ALTERNATIVE = 0,  // no exact reading; the first alternative one
    EXACT = 1,
    NONE = 2,
};

using common::is_ascii_digit;
using common::range_dash_at;

// The hyphen or the minus sign (U+2212) before a negative number.
inline bool is_minus(char32_t c) {
    return c == '-' || c == 0x2212;
}

inline bool is_non_zero_digit(char32_t c) {
    return c >= '1' && c <= '9';
}

// The digit word of "1" to "9"; none for anything else.
const std::optional<std::string> & digit(char32_t c);

// The readings of a digit slice; each writes its words and tells whether it exists. A
// failed routine may leave a partial text, which its caller cuts back. Before "mille" a round
// "cents" or "quatre-vingts" loses its s (`plural` false): deux cent mille.
bool w_double(char32_t t, char32_t u, lazy::Out & out, bool plural = true);
bool w_hundreds(std::u32string_view chars, lazy::Out & out, bool plural = true);
bool w_hundreds_parts(char32_t t, char32_t u, lazy::Out & out, bool plural = true);
bool w_to_hundreds_no_one(std::u32string_view chars, lazy::Out & out, bool plural = true);
bool w_small(std::u32string_view chars, lazy::Out & out);
bool w_thousands(std::u32string_view chars, lazy::Out & out);
bool w_scale_exact(std::u32string_view chars, size_t groups, size_t digits, std::string_view singular,
                   std::string_view plural, size_t lead, lazy::Out & out);
bool w_exact(std::u32string_view chars, size_t digit_count, lazy::Out & out);

// Up to hundreds without a lone "un", else thousands.
bool to_thousands_no_one(std::u32string_view chars, lazy::Out & out);
// The first reading over a leading group of one to three digits before a scale word (of
// the readings of every such group and, after a milliard, of every million reading);
// `digit_count` is the number of digits in `chars`.
bool first_scale(std::u32string_view chars, size_t digit_count, size_t groups, size_t digits,
                 std::string_view singular, std::string_view plural, lazy::Out & out);
// The first of every reading: up to hundreds, thousands, million readings, milliard readings.
bool first_num(std::u32string_view chars, size_t digit_count, lazy::Out & out);

// Writes the exact reading, or else (seven to twenty-seven digits) the first alternative.
Reading reading_into(std::u32string_view chars, lazy::Out & out);

// The longest digit run any reading covers.
constexpr size_t MAX_READ_DIGITS = 27;

// Visits the ends of the digit prefixes from `start`: digits, and single spaces between
// two digits; stops after MAX_READ_DIGITS digits (no longer prefix has a reading).
template <class Visit> void digit_prefixes(std::u32string_view chars, size_t start, Visit && visit) {
    size_t digits = 0;
    for (size_t i = start; i < chars.size() && digits < MAX_READ_DIGITS;) {
        if (is_ascii_digit(chars[i])) {
            ++digits;
            ++i;
            if (!visit(i)) {
                return;
            }
        } else if (chars[i] == ' ' && i > start && i + 1 < chars.size() && is_ascii_digit(chars[i + 1])) {
            ++i;
        } else {
            return;
        }
    }
}

// The end of a number grouped with full stops from `start` (one to three digits, then
// groups of a full stop and three digits, as in 10.000 or 1.500.000), or `start` when
// there is none.
size_t dotted_end(std::u32string_view chars, size_t start);

// The digits of `chars` with each full stop turned into the space the readings take
// between groups.
std::u32string spaced_groups(std::u32string_view chars);

// Whether the word after `end` (and one space) is a feminine noun a "un" before it agrees
// with: une fois, une heure, vingt et une personnes, une tasse.
bool feminine_noun_after(std::u32string_view chars, size_t end);

// Whether the reading of `number` ends in a "un" that a feminine noun makes "une": not onze
// nor soixante et onze.
bool ends_in_un(std::u32string_view number);

class Cardinal final : public lattice::Classifier, public lazy::Lazy {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const override;
    void generate(std::u32string_view chars, size_t pos, lazy::Target & target) const override;
};

}  // namespace talvex_textnorm::lang::fr::taggers::cardinal
