/*
 * Offers stretches of the text itself as candidates at each position where a word may begin.
 * Plan::build scans the text once and marks where a stretch may start or end inside a chunk
 * between blanks. Word::candidates reads those marks and leaves the token text empty, and
 * Word::materialize writes it for a given candidate. The plan is kept per thread and serves the
 * later positions of the same text, so a new text has to be asked about from position 0.
 */
#include "word.h"

#include "cardinal.h"
#include "date.h"
#include "decimals.h"
#include "whitelist.h"

#include "../../../fatal.h"
#include "../../../text.h"

namespace talvex_textnorm::lang::fr::taggers::word {

namespace {

using cardinal::is_ascii_digit;

// Every candidate here weighs the same; whole chunks and parts differ in their end and in the
// fourth value, which is minus their length.
constexpr int64_t WEIGHT = 200000000;

thread_local Plan PLAN;
thread_local bool PLAN_BORROWED = false;

bool is_number_mark(char32_t c) {
    return c == ',' || c == '-' || c == '.' || c == '/';
}

bool digit_or_mark(char32_t c) {
    return is_ascii_digit(c) || is_number_mark(c);
}

bool ends_with(std::u32string_view text, std::u32string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool starts_with(std::u32string_view text, std::u32string_view start) {
    return text.substr(0, start.size()) == start;
}

bool ends_with_any(std::u32string_view text, const std::vector<std::u32string> & ends) {
    for (const std::u32string & end : ends) {
        if (ends_with(text, end)) {
            return true;
        }
    }
    return false;
}

bool starts_with_any(std::u32string_view text, const std::vector<std::u32string> & starts) {
    for (const std::u32string & start : starts) {
        if (starts_with(text, start)) {
            return true;
        }
    }
    return false;
}

// Sets starts[s + n] for every word of `words` that chars[s, s + n) spells, s + n < e.
void mark_after(std::u32string_view chars, size_t s, size_t e, const std::vector<std::u32string> & words,
                std::vector<uint8_t> & starts) {
    for (const std::u32string & w : words) {
        // The strict comparison with `e` leaves out a word that fills the chunk, since its end is
        // no position inside the chunk.
        if (!w.empty() && s + w.size() < e && chars.substr(s, w.size()) == w) {
            starts[s + w.size()] = 1;
        }
    }
}

// Holds the thread's one plan for the length of a scope. A second borrow on the same thread while
// the first lives is fatal, because a rebuild would change the marks under the outer user.
class Borrow {
public:
    Borrow() {
        if (PLAN_BORROWED) {
            fatal("word plan borrowed twice");
        }
        PLAN_BORROWED = true;
    }
    ~Borrow() { PLAN_BORROWED = false; }
    Borrow(const Borrow &) = delete;
    Borrow & operator=(const Borrow &) = delete;
};

}  // namespace

void Plan::build(std::u32string_view chars) {
    const size_t len = chars.size();
    // assign also clears the marks of the previous text. `ends` has one slot more, as a position
    // may equal the length.
    starts.assign(len, 0);
    ends.assign(len + 1, 0);
    word_end.assign(len, 0);
    text = chars.data();
    length = len;
    const std::vector<std::u32string> & months = date::month_names_list();
    const std::vector<std::u32string> & quantity_words = decimals::quantity_words();
    const std::vector<std::u32string> & tails = whitelist::spaced_tails();
    const std::u32string & spaced_first = whitelist::spaced_first();
    static const std::vector<std::u32string> ARTICLES = {U"le", U"les"};
    static const std::vector<std::u32string> SPACED_KEYS = [] {
        std::vector<std::u32string> keys;
        for (const text::Row & row : whitelist::spaced().rows) {
            keys.push_back(text::decode_utf8(row.key));
        }
        return keys;
    }();

    size_t prev_s = 0;
    size_t prev_e = 0;
    bool has_prev = false;
    size_t s = 0;
    while (s < len) {
        if (text::is_lattice_space(chars[s])) {
            ++s;
            continue;
        }
        size_t e = s;
        while (e < len && !text::is_lattice_space(chars[e])) {
            ++e;
        }
        for (size_t i = s; i < e; ++i) {
            word_end[i] = static_cast<uint32_t>(e);
        }
        starts[s] = 1;
        if (has_prev && e - s >= 2) {
            const std::u32string_view p = chars.substr(prev_s, prev_e - prev_s);
            const bool pd = is_ascii_digit(p.back());
            // Only the end of the previous chunk is compared, so the article or month need not be
            // the whole chunk.
            const bool dc = pd || ends_with_any(p, ARTICLES) || ends_with_any(p, months);
            if (dc) {
                // Behind each digit of the leading run of digits and marks a word may start: after
                // "le", the chunk "12-15" gets starts at offsets 1, 2 and 4, but none behind the
                // hyphen.
                for (size_t q = s + 1; q < e && digit_or_mark(chars[q - 1]); ++q) {
                    if (is_ascii_digit(chars[q - 1])) {
                        starts[q] = 1;
                    }
                }
            }
            // With a number before it, a month or quantity word may be joined to what follows, and
            // the rest may then start a word.
            if (pd && chars[s] >= 'a' && chars[s] <= 'z') {
                mark_after(chars, s, e, months, starts);
                mark_after(chars, s, e, quantity_words, starts);
            }
            // A spaced key that began in an earlier chunk ends with its tail here, so the text
            // behind the tail needs a start.
            mark_after(chars, s, e, tails, starts);
        }
        size_t next = e;
        while (next < len && text::is_lattice_space(chars[next])) {
            ++next;
        }
        if (next < len && e - s >= 2) {
            const std::u32string_view n = chars.substr(next);
            const bool nb = is_ascii_digit(n[0]);
            const bool nq = starts_with_any(n, months) || starts_with_any(n, quantity_words);
            for (size_t q = s + 1; q < e; ++q) {
                // The first character is a cheap filter before the comparison with every key,
                // which runs past the chunk's end and over the blank.
                if (!text::among(spaced_first, chars[q])) {
                    continue;
                }
                if (starts_with_any(chars.substr(q), SPACED_KEYS)) {
                    ends[q] = 1;
                }
            }
            if (nb || nq) {
                bool digit_seen = false;
                // Walks back over the final digits and marks. "A12-15" before a number gets ends
                // at offsets 5 down to 1; in "A12." the dot gets none, as no digit has been seen
                // yet. Stopping at s + 1 keeps a word from being empty.
                for (size_t q = e; q-- > s + 1 && digit_or_mark(chars[q]);) {
                    digit_seen = digit_seen || is_ascii_digit(chars[q]);
                    if (digit_seen && (is_ascii_digit(chars[q]) || chars[q] == '-')) {
                        ends[q] = 1;
                    }
                }
            }
            if (nb) {
                for (const std::u32string & article : ARTICLES) {
                    if (e - s > article.size() && chars.substr(e - article.size(), article.size()) == article) {
                        ends[e - article.size()] = 1;
                    }
                }
            }
        }
        prev_s = s;
        prev_e = e;
        has_prev = true;
        s = e;
    }
}

void Word::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    Borrow borrow;
    Plan & plan = PLAN;
    // A reused buffer can have the same address and length with other text in it, so position 0
    // rebuilds in any case.
    if (pos == 0 || plan.text != chars.data() || plan.length != chars.size()) {
        plan.build(chars);
    }
    if (!plan.starts[pos]) {
        return;
    }
    // A start lies inside a chunk, so this is at least pos + 1 and the loop below cannot wrap.
    const size_t chunk_end = plan.word_end[pos];
    out.push_back({std::string(), chunk_end, WEIGHT, static_cast<int32_t>(pos) - static_cast<int32_t>(chunk_end)});
    for (size_t q = chunk_end - 1; q > pos; --q) {
        if (plan.ends[q]) {
            out.push_back({std::string(), q, WEIGHT, static_cast<int32_t>(pos) - static_cast<int32_t>(q)});
        }
    }
}

// Copies the characters from `pos` to the candidate's end into the quoted value.
void Word::materialize(std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const {
    std::string tag = "name: \"";
    for (size_t i = pos; i < candidate.end && i < chars.size(); ++i) {
        text::append_utf8(tag, chars[i]);
    }
    tag.push_back('"');
    candidate.text = std::move(tag);
}

}  // namespace talvex_textnorm::lang::fr::taggers::word
