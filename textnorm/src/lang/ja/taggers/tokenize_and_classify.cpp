/*
 * Covers a text with tokens by a cheapest-path search in which positions are nodes and each tagger
 * match is an edge from its start to its end. Union::candidates goes through run twice: first with
 * a Spans sink that collects ends, weights and variants, then with an Nth sink that writes the
 * text of one chosen match, found by its number in the enumeration. A tagger must therefore report
 * the same matches in the same order to both sinks. Nodes, digit counts and path live in one
 * scratch per thread, refilled by each call. A bit set built in the constructor sends the search
 * straight to the word tagger where no other tagger can start.
 */
#include "tokenize_and_classify.h"

#include "cardinal.h"
#include "electronic.h"
#include "ordinal.h"
#include "phone.h"
#include "punctuation.h"
#include "keyed.h"
#include "sink.h"
#include "unit.h"
#include "whitelist.h"
#include "word.h"

#include "../../../text.h"

#include <algorithm>

namespace talvex_textnorm::lang::ja::taggers::tokenize_and_classify {

namespace {

using cardinal::char_at;

constexpr std::u32string_view MINUS = U"マイナス";

// The best cover found so far of the characters before one position; a text of n characters has n
// + 1 nodes.
struct Node {
    bool     reached = false;
    int64_t  cost = 0;
    int64_t  id_sum = 0;
    // Matches on the path that contain at least one digit, however many digits each holds.
    uint32_t digit_tokens = 0;
    int64_t  start = -1;  // of the last match; -1 for the root
    uint32_t index = 0;   // the match's place in its tagger's enumeration
    uint8_t  kind = 0;
};

// What it takes to run a chosen match's tagger again: kind and start repeat the call, index picks
// the match within it.
struct PathEntry {
    size_t   start;
    size_t   end;
    uint32_t index;
    uint8_t  kind;
};

// Per thread, reused from call to call.
struct Scratch {
    std::vector<Node>      nodes;
    std::vector<uint32_t>  digits_before;  // digits among the first i characters
    std::vector<SpanEntry> spans;
    std::vector<PathEntry> path;
    bool                   in_use = false;
};

thread_local Scratch SCRATCH;

// Holds this thread's scratch for one call.
class Taken {
public:
    // The flag is cleared by the destructor, so early returns and exceptions release the scratch
    // too.
    explicit Taken(Scratch & s) : s_(s) { s_.in_use = true; }
    ~Taken() { s_.in_use = false; }
    Taken(const Taken &) = delete;
    Taken & operator=(const Taken &) = delete;

private:
    Scratch & s_;
};

// Whether a match [p, end) from `from` is better than what the node at `end` holds.
bool improves(const Node & to, int64_t cost, uint32_t digits, int64_t ids) {
    // Lower cost wins, then fewer tokens with digits, then the smaller id sum. On a full tie the
    // answer is false, so the match that was found first stays.
    if (!to.reached || cost != to.cost) {
        return !to.reached || cost < to.cost;
    }
    if (digits != to.digit_tokens) {
        return digits < to.digit_tokens;
    }
    return ids < to.id_sum;
}

}  // namespace

// The loop reads marks_, which is declared before word_only_ and so is built first. Surrogates
// keep a clear bit, which only means that the full set of taggers runs on them.
Union::Union()
    : marks_(punctuation::build_marks(PUNCTUATION_WEIGHT)), word_only_(std::make_unique<std::bitset<0x10000>>()) {
    const std::u32string & division_first = time::DIVISION_FIRST();
    const std::u32string   unit_first = first_chars({&unit::UNITS()});
    std::u32string whitelist_first;
    for (const text::Row & row : whitelist::WHITELIST().rows) {
        if (!row.key.empty()) {
            whitelist_first.push_back(text::decode_utf8(row.key)[0]);
        }
    }
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        // This must admit every character at which a tagger other than the word tagger can start:
        // one left out silently keeps that tagger from running there. First characters of
        // whitelist and unit rows come from their tables, but those in the literals have to be
        // added by hand when a tagger gains a new start.
        const bool other_tagger = date::can_start(c) || cardinal::is_ascii_digit(c) || common::is_ascii_letter(c) ||
                                  c == U'半' || text::among(division_first, c) || text::among(whitelist_first, c) ||
                                  text::among(unit_first, c) || marks_.is_mark(c) || text::among(U"\t\n\r -<|", c) ||
                                  text::among(U"\u00A0\u2212\u221A\u301C\uFF0D\uFF5E~か第マ〒$¥￥€£₩★x×QUHIVX", c) ||
                                  text::among(U"₹₽₺₫฿₱#№§@/→▲", c) ||
                                  text::among(U"ドユポ元ウ", c) || (c >= U'\u2160' && c <= U'\u216B');
        word_only_->set(c, !other_tagger);
    }
}

// Taggers of one kind share the sink, so a match's index counts across their calls. Changing the
// order of calls is harmless only because both passes come through here.
template <class S> void Union::run(Kind kind, std::u32string_view chars, size_t p, S & sink) const {
    const char32_t c = char_at(chars, p);
    // The signed forms start at p: the tagger reads the number after the sign.
    auto with_sign = [&](auto && tagger) {
        tagger(p, false);
        if (cardinal::is_sign_dash(chars, p)) {
            tagger(p + 1, true);
        } else if (cardinal::starts_with(chars, p, MINUS)) {
            // MINUS has four characters, so for "マイナス5" the tagger reads from p + 4.
            tagger(p + MINUS.size(), true);
        }
    };
    switch (kind) {
    case DATE:
        if (date::can_start(c)) {
            date_.spans(chars, p, sink);
        }
        break;
    case FRACTION:
        // マ lets マイナス through to with_sign; the condition has to admit each character a signed or
        // unsigned fraction begins with.
        if (cardinal::is_ascii_digit(c) || cardinal::is_sign_dash(chars, p) || c == U'マ' || c == U'√') {
            with_sign([&](size_t at, bool negative) { fraction_.unsigned_spans(chars, at, negative, sink); });
        }
        break;
    case TIME:
        time_.spans(chars, p, sink);
        break;
    case WHITELIST:
        whitelist::run(chars, p, WHITELIST_WEIGHT, sink);
        electronic::run(chars, p, WHITELIST_WEIGHT, sink);
        break;
    case UNIT:
        unit::run(chars, p, UNIT_WEIGHT, sink);
        unit::currency(chars, p, UNIT_WEIGHT, sink);
        unit::fahrenheit(chars, p, UNIT_WEIGHT, sink);
        unit::basement(chars, p, UNIT_WEIGHT, sink);
        unit::stars(chars, p, UNIT_WEIGHT, sink);
        unit::pace(chars, p, UNIT_WEIGHT, sink);
        unit::speed(chars, p, UNIT_WEIGHT, sink);
        break;
    case PHONE:
        phone::run(chars, p, PHONE_WEIGHT, sink);
        break;
    case CARDINAL:
        cardinal::negative(chars, p, CARDINAL_WEIGHT, sink);
        cardinal::grouped(chars, p, CARDINAL_WEIGHT, sink);
        cardinal::long_run(chars, p, CARDINAL_WEIGHT, sink);
        cardinal::power(chars, p, CARDINAL_WEIGHT, sink);
        cardinal::e_number(chars, p, CARDINAL_WEIGHT, sink);
        cardinal::verse(chars, p, VERSE_WEIGHT, sink);
        cardinal::code_after_word(chars, p, VERSE_WEIGHT, sink);
        cardinal::oil_grade(chars, p, VERSE_WEIGHT, sink);
        cardinal::english_name(chars, p, VERSE_WEIGHT, sink);
        cardinal::quarter(chars, p, QUARTER_WEIGHT, sink);
        cardinal::hex(chars, p, QUARTER_WEIGHT, sink);
        cardinal::dotted(chars, p, QUARTER_WEIGHT, sink);
        cardinal::factorial(chars, p, CARDINAL_WEIGHT, sink);
        cardinal::absolute(chars, p, CARDINAL_WEIGHT, sink);
        cardinal::after_sign(chars, p, CARDINAL_WEIGHT, sink);
        cardinal::roman(chars, p, CARDINAL_WEIGHT, sink);
        cardinal::sided_angle(chars, p, CARDINAL_WEIGHT, sink);
        break;
    case DECIMAL:
        with_sign([&](size_t at, bool negative) { decimal_.unsigned_spans(chars, at, negative, sink); });
        break;
    case ORDINAL:
        ordinal::run(chars, p, ORDINAL_WEIGHT, sink);
        break;
    case PUNCTUATION:
        punctuation::run(marks_, chars, p, PUNCTUATION_WEIGHT, sink);
        break;
    case WORD:
        word::run(chars, p, WORD_WEIGHT, sink);
        break;
    case KIND_COUNT:
        break;
    }
}

void Union::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const size_t n = chars.size();
    if (pos != 0 || n == 0) {
        return;
    }
    Scratch & s = SCRATCH;
    // A nested call on the same thread adds no candidate, since refilling the scratch would
    // destroy the nodes the outer call still reads.
    if (s.in_use) {
        return;
    }
    const Taken taken(s);
    s.path.clear();
    s.nodes.assign(n + 1, Node());
    s.nodes[0].reached = true;
    s.digits_before.assign(n + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        s.digits_before[i + 1] = s.digits_before[i] + (text::is_digit(chars[i]) ? 1 : 0);
    }

    // Matches only lead forward, so by the time p is visited no later step can change its node.
    // Positions that no match ends at are skipped.
    for (size_t p = 0; p < n; ++p) {
        if (!s.nodes[p].reached) {
            continue;
        }
        const int first = word_only(chars[p]) ? WORD : DATE;
        for (int k = first; k < KIND_COUNT; ++k) {
            s.spans.clear();
            Spans sink(s.spans);
            run(static_cast<Kind>(k), chars, p, sink);
            const Node from = s.nodes[p];
            for (size_t i = 0; i < s.spans.size(); ++i) {
                const SpanEntry & e = s.spans[i];
                // An empty match would make a node its own predecessor, and one past n has no
                // node. Skipped entries still count in i, which keeps it equal to the number Nth
                // counts to.
                if (e.end <= p || e.end > n) {
                    continue;
                }
                // Costs add up along the path, so one match at WORD_WEIGHT (100000000) outweighs
                // ninety at 1100000 (99000000).
                const int64_t  cost = from.cost + e.weight;
                // A UNIT match (kind 4) of variant 1 adds 4001. With variants below 1000, the
                // order of Kind decides before the variant does.
                const int64_t  ids = from.id_sum + 1000 * k + e.variant;
                // "123" as one match adds 1 here, as "12" and "3" it adds 2, so at equal cost the
                // unsplit number wins.
                const uint32_t digits = from.digit_tokens + (s.digits_before[e.end] > s.digits_before[p] ? 1 : 0);
                Node & to = s.nodes[e.end];
                if (improves(to, cost, digits, ids)) {
                    to = {true, cost, ids, digits, static_cast<int64_t>(p), static_cast<uint32_t>(i),
                          static_cast<uint8_t>(k)};
                }
            }
        }
    }

    // Follows the start links back from the end of the text; the root's -1 stops the walk.
    size_t at = n;
    while (s.nodes[at].reached && s.nodes[at].start != -1) {
        const Node & node = s.nodes[at];
        s.path.push_back({static_cast<size_t>(node.start), at, node.index, node.kind});
        at = static_cast<size_t>(node.start);
    }
    // If no path reaches n, the walk stops at once with at still n, and no candidate is proposed.
    if (at != 0 || s.path.empty()) {
        return;
    }
    std::reverse(s.path.begin(), s.path.end());

    lattice::Candidate candidate;
    candidate.text.reserve(48 * s.path.size());
    for (size_t t = 0; t < s.path.size(); ++t) {
        // Only the borders between tokens are written here, not the opening before the first or
        // the closing after the last.
        if (t > 0) {
            candidate.text += " } tokens { ";
        }
        Nth sink(candidate.text, s.path[t].index);
        run(static_cast<Kind>(s.path[t].kind), chars, s.path[t].start, sink);
        if (sink.found()) {
            candidate.weight += sink.weight();
        }
    }
    candidate.end = n;
    candidate.id = 0;
    out.push_back(std::move(candidate));
}

// Nothing is left to do, because candidates has already written the full text.
void Union::materialize(std::u32string_view, size_t, lattice::Candidate &) const {}

}  // namespace talvex_textnorm::lang::ja::taggers::tokenize_and_classify
