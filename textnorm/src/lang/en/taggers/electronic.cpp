/*
 * Offers weighted spans from one start position through up to five independent branches, and later
 * renders the text of a chosen span. While LAZY is set, candidates() stores a compact ElR for each
 * span it offers; materialize() looks that record up and rebuilds the text from it. E-mail and
 * protocol readings both rest on items_dp, a least-cost segmentation that runs once for collecting
 * and again for rendering, so its costs and tie rules must give the same result both times.
 * RUN_FACTS is per-thread state filled at start 0 of a collecting pass and read by the later
 * starts over the same text.
 */
#include "electronic.h"

#include "../../common.h"
#include "../graph_utils.h"
#include "../lazy.h"
#include "../pronounceable.h"
#include "../scan.h"
#include "../tables.h"

#include <algorithm>

namespace talvex_textnorm::lang::en::taggers::electronic {

namespace {

// Added to the weight of every branch, so a dotted name ends up at 1110000 + 99900 = 1209900 and
// slash-joined words at 1110000.
constexpr int64_t BASE_WEIGHT = 1110000;
// Lower cost wins in the segmentation. One word over some letters costs -100, while two adjacent
// words over the same letters cost -100 - 200 = -300, so a split into two known words beats one
// long word.
constexpr int64_t WORD_COST = -100;
constexpr int64_t WORD_AFTER_WORD_COST = -200;
constexpr int64_t ENDING_COST = -100;
constexpr int64_t PROTOCOL_COST = -100;
constexpr int64_t DOTTED_NAME_COST = 99900;
constexpr int64_t WWW_WEIGHT = -1000000000;
constexpr size_t MAX_CARD_DIGITS = 16;
constexpr size_t MIN_CARD_DIGITS = 4;

using Outputs = graph_utils::Outs<ElR>;

bool is_word_char(char32_t c) {
    if (is_ascii_letter(c) || is_ascii_digit(c)) {
        return true;
    }
    // The dot stays out because the dotted-name branch uses it as the separator between pieces.
    // The binary search depends on SYMBOL_CHARS being sorted.
    return c != U'$' && c != U',' && c != U'.' && std::binary_search(SYMBOL_CHARS().begin(), SYMBOL_CHARS().end(), c);
}

// Returns the text size when no blank follows, and `start` itself when `start` is already a blank.
size_t run_end(std::u32string_view chars, size_t start) {
    size_t e = start;
    while (e < chars.size() && !text::is_lattice_space(chars[e])) {
        ++e;
    }
    return e;
}

// Per position of the text being collected: where its run (up to the next space) ends,
// and where the next "." "/" "@" and the next "@" stand. Every start of a long unspaced run
// asks, and a scan from each would walk the rest of the run again.
struct RunFacts {
    // Address and length of the text the vectors describe. has_run_facts compares them and never
    // reads through the pointer.
    const char32_t *    data = nullptr;
    size_t              size = 0;
    std::vector<size_t> end;
    // The next mark may lie beyond the run, and the value is the text size when none follows, so a
    // caller must compare it with the end of the run.
    std::vector<size_t> mark;
    std::vector<size_t> at_sign;
};

thread_local RunFacts RUN_FACTS;

// Filled by the collecting pass at position 0, which comes before its other starts.
void fill_run_facts(std::u32string_view chars) {
    const size_t n = chars.size();
    RUN_FACTS.data = chars.data();
    RUN_FACTS.size = n;
    // One entry more than the text, preset to n, so that the last character can read its right
    // neighbour like any other.
    RUN_FACTS.end.assign(n + 1, n);
    RUN_FACTS.mark.assign(n + 1, n);
    RUN_FACTS.at_sign.assign(n + 1, n);
    // Walks backwards so that each position copies its neighbour's answer, one step per character.
    // In "a@b c.d" position 0 gets end 3 and mark 1; position 2 gets end 3 and mark 5, and since 5
    // is not below 3 its run has no mark ahead.
    for (size_t i = n; i-- > 0;) {
        const char32_t c = chars[i];
        RUN_FACTS.end[i] = text::is_lattice_space(c) ? i : RUN_FACTS.end[i + 1];
        RUN_FACTS.mark[i] = c == U'.' || c == U'/' || c == U'@' ? i : RUN_FACTS.mark[i + 1];
        RUN_FACTS.at_sign[i] = c == U'@' ? i : RUN_FACTS.at_sign[i + 1];
    }
}

bool has_run_facts(std::u32string_view chars) {
    // The first two conditions are those under which candidates() fills the facts; the other two
    // tie the facts to this very text. When one fails, the caller scans the run itself.
    return lazy::LAZY && lazy::TARGET == lazy::NO_TARGET && RUN_FACTS.data == chars.data() &&
           RUN_FACTS.size == chars.size();
}

bool starts_with(std::u32string_view chars, size_t p, std::u32string_view s) {
    // The bound comes first because substr throws when p is past the end. A tail shorter than `s`
    // simply compares unequal.
    return p <= chars.size() && chars.substr(p).substr(0, s.size()) == s;
}

uint32_t row_of(const text::Table & t, const text::Row * row) {
    // `row` must point into t.rows, as the rows of prefix matches on the same table do here.
    return static_cast<uint32_t>(row - t.rows.data());
}

void offer(Dp::Slot & slot, int64_t cost, uint32_t previous, uint8_t previous_slot, uint8_t item, uint32_t row,
           char32_t ch) {
    // Strictly cheaper, so on equal cost the first offer stays. The order in which items_dp makes
    // its offers (words, characters, symbols, endings) is therefore part of the result.
    if (!slot.set || cost < slot.cost) {
        slot = Dp::Slot{true, cost, previous, previous_slot, item, row, ch};
    }
}

std::string fields2(std::string_view name1, std::string_view value1, std::string_view name2, std::string_view value2) {
    std::string out;
    // Nothing is formatted while only spans and weights are being collected; materialize() builds
    // the same fields later.
    if (!lazy::LAZY) {
        common::field(out, name1, value1);
        out.push_back(' ');
        common::field(out, name2, value2);
    }
    return out;
}

// The `domain` field of chars[from, to) as written.
std::string as_written(std::u32string_view chars, size_t from, size_t to) {
    std::string out;
    if (!lazy::LAZY) {
        common::field(out, "domain", slice(chars, from, to));
    }
    return out;
}

std::string wrap(const std::string & fields) {
    return "electronic { " + fields + " }";
}

// Per position of the run [start, end): whether its letter belongs to a word of a web path that
// can be said ("/storm", "/Albert_Einstein"), which is then not spelled.
std::vector<bool> said_letters(std::u32string_view chars, size_t start, size_t end) {
    std::vector<bool> said(end - start, false);
    // Without a slash this is npos, the loop does not run and no letter is marked. Letters before
    // the first slash are never marked, so a host name is still spelled unless its letters form
    // dictionary words.
    const size_t slash = chars.substr(0, end).find(U'/', start);
    for (size_t a = slash; a < end;) {
        size_t b = a;
        while (b < end && is_ascii_letter(chars[b])) {
            ++b;
        }
        std::u32string word(chars.substr(a, b - a));
        // Only the first letter is lowered before the test: "Storm" is tried as "storm", but
        // "NASA" as "nASA".
        if (!word.empty() && word[0] >= U'A' && word[0] <= U'Z') {
            word[0] += 32;
        }
        if (b > a && pronounceable(word)) {
            std::fill(said.begin() + static_cast<std::ptrdiff_t>(a - start),
                      said.begin() + static_cast<std::ptrdiff_t>(b - start), true);
        }
        // A non-letter, the slash included, is stepped over singly; without that step the loop
        // would stay in place.
        a = b > a ? b : a + 1;
    }
    return said;
}

}  // namespace

const text::Table & WORDS() {
    static const text::Table & t = table("en-electronic-words.tsv");
    return t;
}

const text::Table & DOMAIN() {
    static const text::Table & t = table("en-electronic-domain.tsv");
    return t;
}

const text::Table & SYMBOL() {
    static const text::Table & t = table("en-electronic-symbol.tsv");
    return t;
}

const std::vector<char32_t> & SYMBOL_CHARS() {
    static const std::vector<char32_t> chars = [] {
        std::vector<char32_t> out;
        for (const text::Row & row : SYMBOL().rows) {
            // Takes the first code point of each key, so a key in this table must not be empty.
            out.push_back(text::decode_utf8(row.key)[0]);
        }
        // is_word_char searches this list with binary_search, which needs sorted input.
        std::sort(out.begin(), out.end());
        return out;
    }();
    return chars;
}

const text::Table & CC_CUES() {
    static const text::Table & t = table("en-cc-cues.tsv");
    return t;
}

// cells[i] holds the cheapest ways to cover the first i characters of the run, one per slot. Two
// slots are needed because the price of the next word, and whether a letter may follow, depend on
// the last item being a word. Cell indices count from `start`, while the ends of prefix matches
// count from the beginning of the text.
std::vector<Dp> items_dp(std::u32string_view chars, size_t start, bool domain_mode) {
    const size_t length = run_end(chars, start) - start;
    // Cut at the blank so that no table key matches across it; otherwise m.end - start could index
    // past the last cell.
    const std::u32string_view run = chars.substr(0, start + length);
    std::vector<Dp> cells(length + 1);
    // The origin counts as "not after a word", so the first word costs WORD_COST and a single
    // letter may also begin the run.
    cells[0].slots[0] = Dp::Slot{true, 0, 0, 0, Dp::CHAR, 0, U' '};
    const std::vector<bool> said = domain_mode ? said_letters(chars, start, start + length) : std::vector<bool>();
    for (size_t i = 0; i < length; ++i) {
        // Outside domain mode the run cannot begin with a digit or a symbol, only with a letter or
        // a dictionary word.
        const bool later = domain_mode || i > 0;
        const char32_t ch = chars[start + i];
        // A word fills a run of letters ("user" of "/user/", not of "/username").
        const bool letters_before = i > 0 && is_ascii_letter(chars[start + i - 1]);
        for (uint8_t s = 0; s < 2; ++s) {
            // Each offer goes to a later cell, so this slot is final by the time it is read.
            const Dp::Slot here = cells[i].slots[s];
            if (!here.set) {
                continue;
            }
            const int64_t c = here.cost;
            const uint32_t at = static_cast<uint32_t>(i);
            for (const text::PrefixMatch & m : WORDS().prefix_matches(run, start + i)) {
                if (m.end > start + i && (s == 1 || !letters_before)) {
                    offer(cells[m.end - start].slots[1], c + (s == 0 ? WORD_COST : WORD_AFTER_WORD_COST), at, s,
                          Dp::WORD, row_of(WORDS(), m.row), 0);
                }
            }
            // After a word, a letter can only be covered by another word. If "user" is a key and
            // nothing matches at "name", the path through "user" dies there and "username" is
            // spelled letter by letter at cost 0.
            if (s == 1 && is_ascii_letter(ch)) {
                continue;
            }
            if (ch >= U'a' && ch <= U'z') {
                // Subtracting 32 turns a lower-case ASCII letter into its capital, so domain
                // letters are spelled out, except those said_letters found pronounceable. `said`
                // is empty outside domain mode, so the mode must be tested first.
                offer(cells[i + 1].slots[0], c, at, s, Dp::CHAR, 0, domain_mode && !said[i] ? ch - 32 : ch);
            } else if ((ch >= U'A' && ch <= U'Z') || (later && is_ascii_digit(ch))) {
                offer(cells[i + 1].slots[0], c, at, s, Dp::CHAR, 0, ch);
            }
            if (later) {
                for (const text::PrefixMatch & m : SYMBOL().prefix_matches(run, start + i)) {
                    if (m.end > start + i) {
                        offer(cells[m.end - start].slots[0], c, at, s, Dp::SYM, row_of(SYMBOL(), m.row), 0);
                    }
                }
            }
            if (domain_mode) {
                for (const text::PrefixMatch & m : DOMAIN().prefix_matches(run, start + i)) {
                    if (m.end > start + i) {
                        // An ending earns the same 100 as a first word, but lands in slot 0, so
                        // single characters may follow it directly.
                        offer(cells[m.end - start].slots[0], c + ENDING_COST, at, s, Dp::END, row_of(DOMAIN(), m.row),
                              0);
                    }
                }
            }
        }
    }
    return cells;
}

// Follows the back links from the requested cell to cell 0, then prints the items in reverse. The
// slot asked for must be set, since an unset one has no real link to follow.
std::string Dp::text(const std::vector<Dp> & cells, size_t position, uint8_t slot) {
    std::vector<const Slot *> items;
    while (position > 0) {
        const Slot & s = cells[position].slots[slot];
        items.push_back(&s);
        position = s.previous;
        slot = s.previous_slot;
    }
    std::string out;
    bool after_word = false;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Slot & s = **it;
        switch (s.item) {
            case WORD:
                // Only two words side by side get a blank; a word next to a symbol or a character
                // is joined to it.
                if (after_word) {
                    out.push_back(' ');
                }
                // A word contributes the value of its row, while symbols and endings contribute
                // their key as written.
                out += WORDS().rows[s.row].value;
                break;
            case SYM:
                out += SYMBOL().rows[s.row].key;
                break;
            case END:
                out += DOMAIN().rows[s.row].key;
                break;
            default:
                text::append_utf8(out, s.ch);
                break;
        }
        after_word = s.item == WORD;
    }
    return out;
}

int chosen_slot(const Dp & cell) {
    if (!cell.slots[0].set) {
        return cell.slots[1].set ? 1 : -1;
    }
    if (!cell.slots[1].set) {
        return 0;
    }
    return cell.slots[0].cost < cell.slots[1].cost ? 0 : 1;
}

std::string dp_text(std::u32string_view chars, size_t start, size_t end, bool domain_mode) {
    const std::vector<Dp> cells = items_dp(chars, start, domain_mode);
    // cells has one entry more than the run has characters, so this refuses an `end` before
    // `start` or beyond the next blank.
    if (end < start || end - start >= cells.size()) {
        return std::string();
    }
    const int slot = chosen_slot(cells[end - start]);
    return slot < 0 ? std::string() : Dp::text(cells, end - start, static_cast<uint8_t>(slot));
}

void class_domain(std::u32string_view chars, size_t start, const DomainStep & step) {
    if (start >= chars.size() || !is_ascii_letter(chars[start])) {
        return;
    }
    const std::vector<Dp> cells = items_dp(chars, start, true);
    // The shortest domain has two characters.
    for (size_t pos = 2; pos < cells.size(); ++pos) {
        const int slot = chosen_slot(cells[pos]);
        const char32_t last = chars[start + pos - 1];
        // A domain may not end in punctuation other than a slash. For "a.com." the end after "m"
        // is passed on and the one after the final dot is not.
        if (slot < 0 || !(is_ascii_digit(last) || last == U'/' || is_ascii_letter(last))) {
            continue;
        }
        const size_t end = start + pos;
        std::string text;
        // Rendering walks the whole chain of links, so it is done just for ends that will be kept.
        // The step still runs for the other ends, and the callers test keep_end themselves.
        if (!lazy::LAZY && lazy::keep_end(chars, end)) {
            text = Dp::text(cells, pos, static_cast<uint8_t>(slot));
        }
        step(end, cells[pos].slots[slot].cost, std::move(text));
    }
}

// Matching is case-sensitive. An ElR stores an index into this list, so its order and length must
// depend on the text alone; LAZY may blank the strings but not drop an entry.
std::vector<Protocol> protocols(std::u32string_view chars, size_t start) {
    std::vector<Protocol> out;
    const auto text = [](std::string_view t) { return lazy::LAZY ? std::string() : std::string(t); };
    if (starts_with(chars, start, U"file:///")) {
        out.push_back({text("file colon slash slash slash "), start + 8, 0});
    }
    for (const auto & [written, spoken] : {std::pair<std::u32string_view, std::string_view>{U"https://", "HTTPS "},
                                           std::pair<std::u32string_view, std::string_view>{U"http://", "HTTP "}}) {
        if (!starts_with(chars, start, written)) {
            continue;
        }
        const std::string base = std::string(spoken) + "colon slash slash ";
        const size_t end = start + written.size();
        out.push_back({text(base), end, 0});
        if (starts_with(chars, end, U"www.")) {
            out.push_back({text(base + "WWW dot "), end + 4, WWW_WEIGHT});
        }
    }
    if (starts_with(chars, start, U"www.")) {
        out.push_back({text("WWW dot "), start + 4, WWW_WEIGHT});
    }
    return out;
}

void Electronic::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const size_t n = chars.size();
    // Must happen before the later starts of the same pass, which read the facts instead of
    // scanning their run again.
    if (start == 0 && lazy::LAZY && lazy::TARGET == lazy::NO_TARGET) {
        fill_run_facts(chars);
    }
    const bool facts = has_run_facts(chars);
    const size_t end_of_run = facts ? RUN_FACTS.end[start] : run_end(chars, start);
    const std::u32string_view run = chars.substr(start, end_of_run - start);
    const bool has_mark = facts ? RUN_FACTS.mark[start] < end_of_run : run.find_first_of(U"./@") != std::u32string_view::npos;
    const bool has_at = facts ? RUN_FACTS.at_sign[start] < end_of_run : run.find(U'@') != std::u32string_view::npos;
    // The second case lets "cat / dog" through, where the slash stands behind a blank and so
    // outside the run.
    const bool marked = has_mark || (end_of_run + 1 < n && chars[end_of_run] == U' ' && chars[end_of_run + 1] == U'/');
    const std::vector<text::PrefixMatch> cues = CC_CUES().prefix_matches(chars, start);
    // Branches 1 to 4 each need a dot, slash or at sign near the start, and branch 5 needs a cue,
    // so most plain words leave here before any segmentation.
    if (!marked && cues.empty()) {
        return;
    }
    // Branch 0 runs them all; another number limits the call to that branch, which materialize()
    // uses when it knows where a candidate came from.
    const auto pass = [](uint8_t p) { return lazy::BRANCH == 0 || lazy::BRANCH == p; };
    Outputs outputs;

    if (pass(1) && is_ascii_letter(chars[start]) && has_at) {
        outputs.branch = 1;
        const std::vector<Dp> cells = items_dp(chars, start, false);
        for (size_t i = 1; i < cells.size(); ++i) {
            const int slot = chosen_slot(cells[i]);
            // The username must be followed directly by the at sign. The loop goes on after a hit,
            // so a later at sign in the same run is tried too if the segmentation can reach it.
            if (slot < 0 || start + i >= n || chars[start + i] != U'@') {
                continue;
            }
            const int64_t user_cost = cells[i].slots[slot].cost;
            const std::string user = lazy::LAZY ? std::string() : Dp::text(cells, i, static_cast<uint8_t>(slot));
            const size_t at = start + i;
            class_domain(chars, at + 1, [&](size_t e, int64_t cost, std::string domain) {
                if (lazy::keep_end(chars, e) &&
                    chars.substr(at + 1, e - at - 1).find(U'.') != std::u32string_view::npos) {
                    outputs.add_r(e, user_cost + cost, fields2("username", user, "domain", domain),
                                  ElR::of(ElR::EMAIL, 0, 0, at));
                }
            });
        }
    }

    if (pass(2)) {
        outputs.branch = 2;
        size_t p = start;
        while (p < n && is_word_char(chars[p])) {
            ++p;
        }
        while (p > start && p < n && chars[p] == U'.') {
            size_t q = p + 1;
            while (q < n && is_word_char(chars[q])) {
                ++q;
                // Each end with at least two characters after the last dot is offered: "ab.cde"
                // gives "ab.cd" and "ab.cde".
                if (q - p - 1 >= 2 && lazy::keep_end(chars, q)) {
                    outputs.add_r(q, DOTTED_NAME_COST, as_written(chars, start, q), ElR::of(ElR::AS_WRITTEN, 0, 0, 0));
                }
            }
            // A one-character piece ends the chain, so "ab.c.de" offers nothing from its start.
            if (q - p - 1 < 2) {
                break;
            }
            p = q;
        }
    }

    if (pass(3)) {
        outputs.branch = 3;
        const std::vector<Protocol> found = protocols(chars, start);
        for (size_t k = 0; k < found.size(); ++k) {
            class_domain(chars, found[k].end, [&](size_t e, int64_t cost, std::string domain) {
                if (lazy::keep_end(chars, e)) {
                    // `k` is kept in the record so that materialize() can pick the same entry from
                    // a fresh protocols() list.
                    outputs.add_r(e, cost + found[k].weight + PROTOCOL_COST,
                                  fields2("protocol", found[k].text, "domain", domain),
                                  ElR::of(ElR::PROTOCOL, static_cast<uint8_t>(k), 0, 0));
                }
            });
        }
    }

    if (pass(4)) {
        outputs.branch = 4;
        size_t r = start;
        while (r < n && is_ascii_letter(chars[r])) {
            ++r;
        }
        // Refuses "and" as the first word only; it may still follow a slash.
        if (r > start && run.substr(0, r - start) != U"and") {
            std::vector<size_t> stack{r};
            while (!stack.empty()) {
                size_t p = stack.back();
                stack.pop_back();
                if (p < n && chars[p] == U' ') {
                    ++p;
                }
                if (p >= n || chars[p] != U'/') {
                    continue;
                }
                // The next word may begin right after the slash or after one blank. "cat /
                // dog/fox" gives ends 9 and 13: each word reached is offered and then pushed to
                // look for a further slash.
                for (size_t w : {p + 1, p + 2}) {
                    if (w == p + 2 && !(p + 1 < n && chars[p + 1] == U' ')) {
                        continue;
                    }
                    size_t e = w;
                    while (e < n && is_ascii_letter(chars[e])) {
                        ++e;
                    }
                    if (e == w) {
                        continue;
                    }
                    if (lazy::keep_end(chars, e)) {
                        outputs.add_r(e, 0, as_written(chars, start, e), ElR::of(ElR::AS_WRITTEN, 0, 0, 0));
                    }
                    stack.push_back(e);
                }
            }
        }
    }

    if (pass(5)) {
        outputs.branch = 5;
        for (const text::PrefixMatch & m : cues) {
            if (m.end == start) {
                continue;
            }
            size_t e = m.end;
            while (e < n && e - m.end < MAX_CARD_DIGITS && is_ascii_digit(chars[e])) {
                ++e;
                // With six digits after the cue, the ends after the fourth, fifth and sixth are
                // all offered. A run beyond sixteen digits still offers its first sixteen.
                if (e - m.end >= MIN_CARD_DIGITS && lazy::keep_end(chars, e)) {
                    outputs.add_r(e, m.row->weight + PROTOCOL_COST,
                                  fields2("protocol", m.row->value, "domain", slice(chars, m.end, e)),
                                  ElR::of(ElR::CARD, 0, static_cast<uint16_t>(row_of(CC_CUES(), m.row)), m.end));
                }
            }
        }
    }

    for (const auto & o : outputs.entries) {
        if (!lazy::keep_end(chars, o.end)) {
            continue;
        }
        const int64_t weight = BASE_WEIGHT + o.weight;
        // Recorded with the same end and weight as the candidate, because materialize() finds the
        // record by start, end and weight.
        lazy::record(lazy::ELECTRONIC, start, o.end, weight, o.branch, o.record);
        out.push_back({lazy::LAZY ? std::string() : wrap(o.text), o.end, weight, 0});
    }
}

void Electronic::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::optional<lazy::Stashed> entry = lazy::stashed(lazy::ELECTRONIC, start, candidate.end, candidate.weight);
    // Without a usable record the classifier is run again for this candidate, limited to the
    // recorded branch if there is one.
    if (!entry || !std::holds_alternative<ElR>(entry->payload)) {
        lazy::rerun(*this, entry ? entry->branch : 0, chars, start, candidate);
        return;
    }
    // The field builders return empty text while LAZY is set, so this must precede them.
    const lazy::Restore guard(false, lazy::NO_TARGET, 0);
    const ElR r = std::get<ElR>(entry->payload);
    const size_t end = candidate.end;
    std::string f;
    switch (r.form()) {
        case ElR::EMAIL:
            f = fields2("username", dp_text(chars, start, r.position(), false), "domain",
                        dp_text(chars, r.position() + 1, end, true));
            break;
        case ElR::AS_WRITTEN:
            f = as_written(chars, start, end);
            break;
        case ElR::PROTOCOL: {
            const Protocol p = protocols(chars, start)[r.protocol()];
            f = fields2("protocol", p.text, "domain", dp_text(chars, p.end, end, true));
            break;
        }
        default:
            // For a card reading the position is that of the first digit, so the cue itself stays
            // out of the field.
            f = fields2("protocol", CC_CUES().rows[r.cue()].value, "domain", slice(chars, r.position(), end));
            break;
    }
    candidate.text = wrap(f);
}

}  // namespace talvex_textnorm::lang::en::taggers::electronic
