#pragma once

// Cardinal numbers: plain and signed numbers read in Sino-Korean, accounting negatives in
// parentheses, and one- or two-digit numbers read with native words before a counter.
// Also the Sino-Korean reading of digit ranges that the other taggers use.

#include "../graph_utils.h"

#include "../../../text.h"

#include <optional>
#include <vector>

namespace talvex_textnorm::lang::ko::taggers::cardinal {

// The native attributive numbers 1 to 19 and 21 to 39, keyed by their digits.
std::vector<text::Row> native_rows();

// The end of the particles that fill the syllables from `p` up to the next other character
// ("를", "입니다"), or nothing when they do not fill them.
std::optional<size_t> particles_end(Chars chars, size_t p);

// The callback tagger of the cardinal branch.
void tag(Chars chars, size_t start, SpanCallback report);

// Appends the reading of chars[start..end) when it holds 1 to 17 ASCII digits: 영 for a
// single 0, nothing for other strings that start with 0.
void push_reading(Chars chars, size_t start, size_t end, std::string & out);
std::string read(Chars chars, size_t start, size_t end);
// Appends `name: "`, the reading of chars[start..end), `suffix` and `"`.
void reading_field(std::string & out, std::string_view name, Chars chars, size_t start, size_t end,
                   std::string_view suffix);

// The reading of every number at start whose end passes `keep`.
Spans graph_if(Chars chars, size_t start, FnRef<bool(size_t)> keep);

// Every end of a number at p: p + 1 after a 0, else every end of the first 17 digits.
template <class F>
void each_number_end(Chars chars, size_t p, F && f) {
    if (char_at(chars, p) == '0') {
        f(p + 1);
    } else if (is_ascii_digit(char_at(chars, p))) {
        const size_t last = std::min(digit_run_end(chars, p), p + 17);
        for (size_t e = p + 1; e <= last; ++e) {
            f(e);
        }
    }
}

// Every digit span at a, one leading zero dropped: [a, e) for up to 17 digits from a
// digit other than 0; after a 0 first [a, a + 1), then [a + 1, a + 2) for a second 0 or
// [a + 1, e) for up to 17 further digits.
template <class F>
void each_digit_span(Chars chars, size_t a, F && f) {
    const char32_t c = char_at(chars, a);
    if (c == '0') {
        f(a, a + 1);
        if (char_at(chars, a + 1) == '0') {
            f(a + 1, a + 2);
        } else if (is_ascii_digit(char_at(chars, a + 1))) {
            const size_t last = std::min(digit_run_end(chars, a + 1), a + 18);
            for (size_t e = a + 2; e <= last; ++e) {
                f(a + 1, e);
            }
        }
    } else if (is_ascii_digit(c)) {
        const size_t last = std::min(digit_run_end(chars, a), a + 17);
        for (size_t e = a + 1; e <= last; ++e) {
            f(a, e);
        }
    }
}

}  // namespace talvex_textnorm::lang::ko::taggers::cardinal
