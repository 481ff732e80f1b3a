/*
 * Scores the spans that begin at one position as possible names, growing them by one character per
 * call. The constructor fixes one or two starting points, the second skipping an opening quote or
 * bracket, and extend keeps a running state for each, so a call costs the same at any length. A
 * call takes in only the character at e - 1, so the calls must run with e = pos + 1, pos + 2 and
 * so on, without gaps or repeats. A lower weight is better, and a rejected state never recovers.
 */
#include "word.h"

#include "../../../text.h"

#include <bitset>

namespace talvex_textnorm::lang::ur::taggers::word {

namespace {

constexpr std::u32string_view OPENING = U"\"'(\u00AB\u201C\u2018";
constexpr std::u32string_view CLOSING = U"\"')\u00BB\u2019\u201D";
constexpr std::u32string_view PERCENT_LIKE = U"%&~\u00A7\u066A\u2030";
constexpr std::u32string_view BLOCKED = U"$\u00A2\u00A3\u00A5\u00A9\u00AE\u00B1\u058F\u09F3\u0E3F\u20A6\u20A8\u20A9"
                                        U"\u20AA\u20AB\u20AC\u20B1\u20B4\u20B9\u20BA\u20BD\u2122\u2248";

bool in(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

}  // namespace

bool is_arabic_letter_or_mark(char32_t c) {
    return (c >= 0x621 && c <= 0x64A) || (c >= 0x671 && c <= 0x6D3) || (c >= 0x64B && c <= 0x65F) || c == 0x670;
}

bool is_punctuation(char32_t c, std::u32string_view marks) {
    if (c >= 128) {
        return in(PERCENT_LIKE, c) || text::is_punct(c) || in(marks, c);
    }
    // Asked of every character of a span: ASCII is answered by one bit, from the answers
    // kept for the last mark string.
    thread_local std::u32string_view kept;
    thread_local std::bitset<128> ascii;
    // The table is matched by the address and length of the mark string, not its content, so the
    // characters behind a view must not change between calls. The null test forces a fill on the
    // first call, when an empty mark string could otherwise equal the unset view.
    if (kept.data() == nullptr || kept.data() != marks.data() || kept.size() != marks.size()) {
        for (char32_t a = 0; a < 128; ++a) {
            ascii[a] = in(PERCENT_LIKE, a) || text::is_punct(a) || in(marks, a);
        }
        kept = marks;
    }
    return ascii.test(c);
}

Scan::Scan(std::u32string_view chars, size_t pos, std::u32string_view marks)
    : chars_(chars), marks_(marks), starts_{pos, pos + 1}, start_count_(in(OPENING, chars[pos]) ? 2 : 1),
      start_ok_{end_ok(chars[pos]), pos + 1 < chars.size() && end_ok(chars[pos + 1])} {}

void Scan::step(State & state, char32_t c, bool punct) const {
    if (state.rejected) {
        return;
    }
    if (is_arabic_letter_or_mark(c)) {
        ++state.letters;
    } else if (text::is_lattice_space(c)) {
        state.rejected = true;
    } else if (punct) {
        const bool percent = in(PERCENT_LIKE, c);
        // A percent-like sign may not share a run with other punctuation. ASCII letters and digits
        // do not end the run, so a%b% is rejected at its second sign.
        if (state.punct_seen && (state.pct_last || percent)) {
            state.rejected = true;
        } else {
            state.punct_seen = true;
            state.pct_last = percent;
        }
    } else if (c == '$' || (c >= 0x80 && in(BLOCKED, c))) {  // '$' is the one ASCII sign there
        state.rejected = true;
    } else if (c >= 0x58F) {
        state.punct_seen = false;
    }
}

bool Scan::end_ok(char32_t c) const {
    return is_arabic_letter_or_mark(c) || !is_punctuation(c, marks_);
}

std::optional<int64_t> Scan::extend(size_t e) {
    const char32_t last = chars_[e - 1];
    const bool arabic = is_arabic_letter_or_mark(last);
    const bool punct = !arabic && is_punctuation(last, marks_);
    const bool last_ok = arabic || !punct;
    std::optional<int64_t> best;
    const auto accept = [&](const State & state) {
        // One letter gives 99999900 and three give 99999700, so more Arabic letters win.
        const int64_t weight = 100000000 - 100 * state.letters;
        if (!best || weight < *best) {
            best = weight;
        }
    };
    for (size_t v = 0; v < start_count_; ++v) {
        const size_t start = starts_[v];
        if (e <= start) {
            continue;
        }
        // Saved before the step, so that a closing mark can be dropped and the inner text judged
        // alone.
        before_[v] = now_[v];
        step(now_[v], last, punct);
        // A word ends before an opening parenthesis, so that the numbers of A(2, 3) are read,
        // and before a dash and a digit (وہ—25).
        const bool dash_digit = in(U"\u2013\u2014", last) && e < chars_.size() && text::is_digit(chars_[e]);
        now_[v].rejected = now_[v].rejected || ((last == '(' || dash_digit) && e - 1 > start);
        if (!start_ok_[v]) {
            continue;
        }
        if (!now_[v].rejected && last_ok) {
            accept(now_[v]);
        }
        // For (abc) the second variant starts at a, and at the closing bracket it is judged by the
        // state after c.
        if (e - 1 > start && in(CLOSING, last) && !before_[v].rejected && end_ok(chars_[e - 2])) {
            accept(before_[v]);
        }
    }
    return best;
}

}  // namespace talvex_textnorm::lang::ur::taggers::word
