/*
 * Supplies the steps that the Polish branches share while they scan a text from one start
 * position. A scan appends code points to the buffer of its Call, asks whether an end position was
 * already reached cheaply enough, and pushes tagged candidates to the output list. The cost table
 * learns of those candidates only through record, and its answers hold for the text and position
 * last given to open or join. The table and the spare scan buffer are thread-local, so threads
 * share neither.
 */
#include "frame.h"

#include "quantities.h"
#include "strings.h"

#include "../common.h"

#include "../../text.h"

#include <cmath>
#include <limits>

namespace talvex_textnorm::lang::pl {

namespace {

thread_local TokenCosts TOKEN_COSTS;
thread_local std::string SCAN_BUFFER;

}  // namespace

bool is_alnum(char32_t c) {
    if (c < 0x80) {
        return common::is_ascii_letter(c) || common::is_ascii_digit(c);
    }
    return c >= 0xAA && common::is_alphanumeric(c);
}

bool is_number(char32_t c) {
    return common::is_ascii_digit(c) || (c >= 0xB2 && common::is_alphanumeric(c) && !common::is_alphabetic(c));
}

bool is_space(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0;
}

bool is_sign(char32_t c) {
    return text::among(U"-~≈±<>≥≤≠√\u2212", c);
}

// `pos` must lie inside `chars`, as the character there is read without a check.
bool branch_starts(int kind, std::u32string_view chars, size_t pos) {
    const char32_t c = chars[pos];
    switch (kind) {
    case 0:
        if (c < 0x80) {
            return common::is_ascii_letter(c) || common::is_ascii_digit(c) || c == '&' || c == '+' || c == '=' ||
                   c == '#' || c == '@' || division_slash(chars, pos);
        }
        return is_alnum(c) || text::among(U"&©§+=×÷№★∞≠\u2212", c);
    case 1:
        return common::is_alphabetic(c) || common::is_ascii_digit(c);
    case 2:
        return c == 'l' || c == 'L' || common::is_ascii_digit(c);
    case 3:
        return common::is_ascii_digit(c);
    case 4:
        // A plus before an amount is its sign ("+1 500,00 zł" plus tysiąc pięćset złotych).
        return common::is_ascii_digit(c) || is_sign(c) || c == '+' || quantities::currency_start(c);
    default:
        // A plus is read before a measure ("+5 °C") but not before a telephone number.
        return common::is_ascii_digit(c) || is_sign(c) || c == '+' || numeric::is_vulgar_fraction(c);
    }
}

// A leading zero or a length of 13 digits and more matters only after a sign: "05" and "-5" are
// SIMPLE, "-05" is NOT_SIMPLE. A lone zero stays SIMPLE with a sign too.
SimpleCardinal simple_cardinal(std::string_view text) {
    const numeric::Signed sign = numeric::sign_prefix(text);
    const bool prefixed = !sign.word.empty();
    text = sign.rest;
    if (!common::all_ascii_digits(text)) {
        return NOT_A_NUMBER;
    }
    if (text.empty()) {
        return NOT_SIMPLE;
    }
    if (text.size() >= 13) {
        return prefixed ? NOT_SIMPLE : SIMPLE;
    }
    if (text.size() == 1 || !prefixed || text[0] != '0') {
        return SIMPLE;
    }
    return NOT_SIMPLE;
}

void TokenCosts::open(std::u32string_view chars, size_t pos) {
    text_ = chars.data();
    length_ = chars.size();
    pos_ = pos;
    // Raising the generation makes all older entries stale without touching them. Zero marks an
    // entry never written, so when the counter wraps the table is emptied and counting restarts at
    // 1.
    if (++generation_ == 0) {
        entries_.clear();
        generation_ = 1;
    }
    // One entry more than there are characters, because a candidate may end at the end of the
    // text.
    entries_.resize(chars.size() + 1);
}

void TokenCosts::join(std::u32string_view chars, size_t pos) {
    // The text is recognised by its address and length, not by its contents; other text placed in
    // the same storage needs open.
    if (text_ != chars.data() || length_ != chars.size() || pos_ != pos) {
        open(chars, pos);
    }
}

bool TokenCosts::below(size_t end, int64_t threshold) const {
    // An end outside the table or without a current entry counts as not reached, and a cost equal
    // to the threshold is not below it.
    return end < entries_.size() && entries_[end].generation == generation_ && entries_[end].cost < threshold;
}

// `first` lets a caller pass the whole output list and record just the candidates from that index
// on.
void TokenCosts::record(const std::vector<lattice::Candidate> & candidates, size_t first) {
    for (size_t i = first; i < candidates.size(); ++i) {
        const lattice::Candidate & c = candidates[i];
        if (c.end >= entries_.size()) {
            continue;
        }
        Entry & entry = entries_[c.end];
        if (entry.generation != generation_ || entry.cost > c.weight) {
            entry = {generation_, c.weight};
        }
    }
}

TokenCosts & token_costs() {
    return TOKEN_COSTS;
}

// Takes the buffer out of the thread's slot, so a second Scratch alive on the same thread starts
// with a string of its own. The slot is assigned anew because a moved-from string has no specified
// contents.
Scratch::Scratch() : text_(std::move(SCAN_BUFFER)) {
    SCAN_BUFFER = std::string();
    text_.clear();
}

Scratch::~Scratch() {
    // Only a larger buffer goes back, so of several nested ones the largest remains.
    if (text_.capacity() > SCAN_BUFFER.capacity()) {
        text_.clear();
        SCAN_BUFFER = std::move(text_);
    }
}

int64_t candidate_weight(int64_t base, double reading_weight) {
    // NaN has no integer value to convert to, so such a reading gets the base alone.
    if (std::isnan(reading_weight)) {
        return base;
    }
    const double millionths = std::round(reading_weight * 1000000.0);
    // Just under 2^63, about 9.22e18, which keeps the cast below defined. Past it the result
    // saturates and the base is ignored; otherwise a base of 1000 and a weight of 0.25 give
    // 251000.
    constexpr double LIMIT = 9.2e18;
    if (millionths >= LIMIT) {
        return std::numeric_limits<int64_t>::max();
    }
    if (millionths <= -LIMIT) {
        return std::numeric_limits<int64_t>::min();
    }
    return base + static_cast<int64_t>(millionths);
}

std::string name_tag(std::string_view words) {
    std::string out;
    common::field(out, "name", common::nbsp_for_blanks(words));
    return out;
}

void Call::take(size_t i) const {
    text::append_utf8(buffer, chars[i]);
}

// Counts UTF-8 bytes, not characters: the blank, "k", "m" and "²" of "5 km²" add 1 + 1 + 1 + 2 =
// 5. The caller keeps `non_digits` across the scan, and the character is in the buffer even when
// the result is false.
bool Call::take_counted(size_t i, size_t & non_digits, size_t limit) const {
    const size_t before = buffer.size();
    take(i);
    if (!common::is_ascii_digit(chars[i])) {
        non_digits += buffer.size() - before;
    }
    return non_digits <= limit;
}

void Call::propose(const Readings & readings, size_t end) const {
    for (size_t i = 0; i < readings.size(); ++i) {
        propose(readings[i].text, end, candidate_weight(base, readings[i].weight), static_cast<int32_t>(i));
    }
}

void Call::propose(std::string_view words, size_t end, int64_t weight, int32_t id) const {
    out.push_back({name_tag(words), end, weight, id});
}

// The empty text is the mark by which materialize_measure knows a candidate still to be worded; it
// leaves any other text alone.
void Call::propose_empty(size_t end, int64_t weight) const {
    out.push_back({std::string(), end, weight, 0});
}

}  // namespace talvex_textnorm::lang::pl
