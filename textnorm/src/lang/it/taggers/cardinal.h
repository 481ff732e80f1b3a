#pragma once

// Italian number words: the builders the other taggers read numbers with, the cost of a
// reading, the gender and apocope forms, and the cardinal tagger.

#include "tagger.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::it::taggers::cardinal {

// The number words by digit; slots no table row fills stay empty.
struct Words {
    std::string zero;
    std::array<std::string, 10> digit, teen, tens, tens_one, tens_eight, hundreds;
};

const Words & words();

// Builders over ASCII digits: each appends its reading to `out` and returns true, or
// returns false when the digits have none. `cost` takes the reading's adjustments.
bool graph_tens(char tens, char units, std::string & out, int64_t & cost);
bool hundreds(std::string_view d3, std::string & out, int64_t & cost);
bool h1(std::string_view d3, bool thousands, std::string & out, int64_t & cost);
bool t1(std::string_view d6, bool thousands, std::string & out, int64_t & cost);
// The words of a scale: one and many of it, then of a thousand of it (milione, miliardo).
struct Scale {
    std::string_view one, many, thousand_one, thousand_many;
};
// A six-digit group before its scale: due miliardi cinquecento milioni.
bool big(std::string_view d6, const Scale & scale, std::string & out, int64_t & cost);
bool two_digit_no_zero(std::string_view digits, std::string & out, int64_t & cost);

// The full reading of 1 to 24 digits, words separated by single spaces; false only for
// no digits or a leading "0" before further digits.
bool words_into(std::string_view digits, std::string & out);
// The cost of the reading of `digits` (zero or negative), none where words_into has none.
std::optional<int64_t> cost_of(std::string_view digits);

// Whether number words end in a million or a billion, which takes "di" before a noun: "un
// milione di euro", "tre milioni di persone".
bool ends_in_scale(std::string_view words);

// The form of "1", or of "½" where `half`, before the noun at `p`: una tazza, mezza tazza.
std::optional<std::string_view> counted_form(std::u32string_view chars, size_t p, bool half);

// Whether a plural noun (in -i or -e) follows one blank at `end`, no verb of the plural:
// "3.000.000 persone", not "3.000.000 vivono".
bool plural_noun_after(std::u32string_view chars, size_t end);

// Runs `step(digits, end)` after each digit of the run at `p` (at most 24) and, when that
// run has 1 to 3 digits, after each "." or " " thousands group that follows it.
template <class Step>
void digit_runs(std::u32string_view chars, size_t p, Step && step) {
    const size_t n = chars.size();
    std::string d;
    size_t e = p;
    while (e < n && d.size() < 24 && is_ascii_digit(chars[e])) {
        d.push_back(static_cast<char>(chars[e]));
        ++e;
        step(std::as_const(d), e);
    }
    if (e >= n || is_ascii_digit(chars[e]) || d.empty() || d.size() > 3) {
        return;
    }
    while (e + 4 <= n && (chars[e] == ' ' || chars[e] == '.') && is_ascii_digit(chars[e + 1]) &&
           is_ascii_digit(chars[e + 2]) && is_ascii_digit(chars[e + 3]) && d.size() <= 21) {
        for (size_t k = 1; k <= 3; ++k) {
            d.push_back(static_cast<char>(chars[e + k]));
        }
        e += 4;
        step(std::as_const(d), e);
    }
}

// A final "uno", "un" or "ún" as "una".
std::string shift_gender(std::string_view word);
// A final "un" or "ún" as "uno".
std::string strip_apocope(std::string_view word);
// strip_apocope of the part of `s` from byte `from` on, in place.
void strip_apocope_from(std::string & s, size_t from);

class Cardinal : public Tagger {
  public:
    using Tagger::Tagger;
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
};

}  // namespace talvex_textnorm::lang::it::taggers::cardinal
