/*
 * Proposes spans of non-space characters, copied unchanged into a "name" field. A span starts
 * after white space, at the start of the input, or where a candidate that crossed white space
 * ended. Each start offers the whole run first, then shorter spans cut where the helpers above the
 * methods see a possible item start.
 */
#include "word.h"

#include "cardinal.h"
#include "money.h"

#include "../crossing.h"

#include "../../common.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::de::taggers::word {

namespace {

constexpr int64_t WORD_WEIGHT = 100000000;

bool is_ascii_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A candidate that crosses white space ends at pos.
bool crossing_ends_at(size_t pos) {
    return with_crossing([pos](Crossing & crossing) {
        return pos < crossing.crossing_ends.size() && crossing.crossing_ends[pos];
    });
}

bool currency_at(std::u32string_view chars, size_t k) {
    if (!money::is_first(chars[k])) {
        return false;
    }
    // An empty match ends at k itself and doesn't count as a currency.
    for (const text::PrefixMatch & m : money::majors().prefix_matches(chars, k)) {
        if (m.end > k) {
            return true;
        }
    }
    return false;
}

// Letters, a hyphen and a digit: where the measure tagger's letters-first form starts.
bool letters_hyphen_digit_at(std::u32string_view chars, size_t k) {
    size_t h = k;
    while (h < chars.size() && is_ascii_letter(chars[h])) {
        ++h;
    }
    // At least one letter is required, and h + 1 is checked before chars[h + 1] is read.
    return h > k && h + 1 < chars.size() && chars[h] == '-' && cardinal::is_digit(chars[h + 1]);
}

// Whether another tagger could start an item at chars[k].
bool item_starts_at(std::u32string_view chars, size_t k) {
    const char32_t c = chars[k];
    return cardinal::is_digit(c) || c == '(' || c == '+' || c == '-' || currency_at(chars, k) ||
           letters_hyphen_digit_at(chars, k);
}

}  // namespace

bool Word::may_start(char32_t c) const {
    return !text::is_lattice_space(c);
}

void Word::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    const bool after_space = pos == 0 || text::is_lattice_space(chars[pos - 1]);
    // Starting inside a run is allowed only here, so that the text after a crossing candidate can
    // still be covered.
    if (!after_space && !(crossing_ends_at(pos) && item_may_start(chars, pos))) {
        return;
    }
    size_t e = pos;
    while (e < chars.size() && !text::is_lattice_space(chars[e])) {
        ++e;
    }
    if (e == pos) {
        return;
    }
    auto push = [&](size_t end) {
        sink.push(end, WORD_WEIGHT, [&](std::string & out) {
            common::field(out, "name", text::encode_utf8(chars.substr(pos, end - pos)));
        });
    };
    push(e);
    // A run that reaches the end of the input is offered whole only.
    if (e >= chars.size()) {
        return;
    }
    // Starting at pos + 1 keeps every span non-empty. In "ab-3 x" from 0, the cuts tried are 1
    // ("b-3"), 2 ("-") and 3 ("3"), each subject to item_may_start.
    for (size_t k = pos + 1; k < e; ++k) {
        if (item_may_start(chars, k) && item_starts_at(chars, k)) {
            push(k);
        }
    }
}

}  // namespace talvex_textnorm::lang::de::taggers::word
