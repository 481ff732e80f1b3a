/*
 * Offers pieces of each non-space run as word candidates, their text left empty until it is
 * needed. reset scans a text once and notes where words may start; candidates looks up that table
 * at each position, and materialize later writes the chosen span as the name field. The table is
 * per thread and matched by length alone, so reset must run for each new text before candidates.
 */
#include "word.h"

#include "money.h"

#include "../../common.h"

namespace talvex_textnorm::lang::it::taggers::word {

bool crossing_into(std::u32string_view chars, size_t start) {
    size_t end = start;
    while (end > 0 && text::is_lattice_space(chars[end - 1])) {
        --end;
    }
    if (end == 0) {
        return false;
    }
    size_t from = end;
    while (from > 0 && !text::is_lattice_space(chars[from - 1])) {
        --from;
    }
    for (size_t i = from; i < end; ++i) {
        if (is_ascii_digit(chars[i]) || money::currency_in(chars, i, i)) {
            return true;
        }
    }
    return false;
}

namespace {

// Per position of the current text: whether a word may start there, true at the start
// of a run and inside a run whose previous run crosses into it.
thread_local std::vector<uint8_t> MAY_START;

const std::vector<uint8_t> & may_start(std::u32string_view chars) {
    const size_t n = chars.size();
    if (MAY_START.size() == n) {
        return MAY_START;
    }
    MAY_START.assign(n, 0);
    for (size_t from = 0; from < n;) {
        if (text::is_lattice_space(chars[from])) {
            ++from;
            continue;
        }
        size_t end = from;
        while (end < n && !text::is_lattice_space(chars[end])) {
            ++end;
        }
        MAY_START[from] = 1;
        // In "5 euro" the run at 2 follows a digit, so positions 2 to 5 may all start a word.
        const bool inside = from > 0 && crossing_into(chars, from);
        for (size_t i = from + 1; i < end; ++i) {
            MAY_START[i] = inside ? 1 : 0;
        }
        from = end;
    }
    return MAY_START;
}

}  // namespace

void reset(std::u32string_view chars) {
    MAY_START.clear();
    may_start(chars);
}

void Word::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const size_t n = chars.size();
    if (!may_start(chars)[pos]) {
        return;
    }
    size_t r = pos;
    while (r < n && !text::is_lattice_space(chars[r])) {
        ++r;
    }
    for (size_t e = pos + 1; e <= r; ++e) {
        // Ends fall before a hyphen, a digit group or a currency key, and at the run's end:
        // "covid-19" is cut at 5, 6 and 8.
        const bool cut = e == r || chars[e] == '-' || (is_ascii_digit(chars[e]) && !is_ascii_digit(chars[e - 1])) ||
                         money::currency_in(chars, e, e);
        if (cut) {
            out.push_back({std::string(), e, base_, 0});
        }
        // An elided article ends before a number: dall'1, l'8 marzo.
        if (e < r && is_ascii_digit(chars[e]) && (chars[e - 1] == '\'' || chars[e - 1] == 0x2019)) {
            // For "dall'1" the end at 5 is already pushed; stopping here keeps the whole run from
            // becoming a word.
            break;
        }
    }
}

void Word::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    common::field(candidate.text, "name", text::encode_utf8(chars.substr(start, candidate.end - start)));
}

}  // namespace talvex_textnorm::lang::it::taggers::word
