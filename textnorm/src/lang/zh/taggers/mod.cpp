/*
 * Finds the spans of a Chinese text that can be read as one token, gives each a weight, and later
 * writes the tagged text of the chosen ones. For one position, Union::candidates takes the branch
 * numbers from selection, runs those branches in ascending order, and lets a Sink keep the
 * cheapest candidate for each end. Texts stay empty in that pass. Union::materialize fills them
 * in: directly for marks, words and cardinals, from a stashed Recall where one matches, and
 * otherwise by running the branch again with the candidate as its target. The stash belongs to the
 * thread and is emptied at position 0, so materialize one text's candidates before starting
 * another text on that thread.
 */
#include "mod.h"

#include "cardinal.h"
#include "decimal.h"
#include "electronic.h"
#include "fraction.h"
#include "measure.h"
#include "money.h"
#include "whitelist.h"

#include "../../../fatal.h"
#include "../../common.h"
#include "../../common_address.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::zh::taggers {

namespace {

// The marks of the language besides the punctuation of Unicode.
constexpr std::string_view MARKS = "!#%&'()*+,-/:;<=>?@^_`{|}~\"。，；-《》“”";

// The weight and id that Union::branch gives a sink before a branch runs. The lower weight wins
// between spans with the same end.
struct Category {
    int64_t base;
    // Whether a span that starts with a minus gets SIGN_ID added to its id. The same flag marks
    // the branches that skip a dash after 万, 亿 or ℃.
    bool sign_bump;
};

// Indexed by branch number, so the order must match the switch in Union::branch and the bits of
// selection. For a lone "5", cardinal at 1100000 beats word at 100000000, which leaves the word as
// the last resort.
constexpr std::array<Category, BRANCH_COUNT> CATEGORIES = {{
    {1100000, true},     // 0 date
    {1000000, true},     // 1 fraction
    {1100000, true},     // 2 money
    {1050000, true},     // 3 measure
    {1100000, true},     // 4 time
    {1100000, false},    // 5 whitelist
    {1100000, true},     // 6 cardinal
    {3050000, true},     // 7 decimal
    {1100000, true},     // 8 ordinal
    {1000000, false},    // 9 punctuation
    {100000000, false},  // 10 word
}};

// Ideographs at which every branch runs; at any other ideograph only a word starts.
constexpr std::u32string_view TRIGGERS = U"万亿从仟佰億公分十千差拾百第纪萬西負负";

// The first cell of each whitelist symbol row is excluded along with the square brackets, so those
// symbols are not taken as plain marks here.
common::Punctuation build_marks() {
    std::vector<std::string> excluded = {"[", "]"};
    for (const std::vector<std::string> & row : common::EN_WHITELIST_SYMBOLS.rows()) {
        if (!row.empty()) {
            excluded.push_back(row[0]);
        }
    }
    return common::Punctuation(MARKS, excluded, 0);
}

// The branches that the character after a number ending at `run` opens.
uint32_t follower_branches(Chars chars, size_t run) {
    // A number that ends the text has no follower, and chars[run] below would read past the end.
    if (run == chars.size()) {
        return 0;
    }
    const char32_t d = chars[run];
    uint32_t branches = 0;
    if (text::among(date::FOLLOWERS, d) || text::among(date::YEAR_RANGE_FOLLOWERS, d) ||
        common::starts_with(chars, run, U" – ")) {
        branches |= 1u << 0;
    }
    if (text::among(fraction::DIGIT_FOLLOWERS, d)) {
        branches |= 1u << 1;
    }
    if (money::digit_follower(d)) {
        branches |= 1u << 2;
    }
    // unit_start lies past `run` when a blank separates number and unit, as in "25 °C";
    // is_unit_first alone would see the blank there.
    if (d == U'.' || measure::is_unit_first(d) || measure::unit_start(chars, run) > run ||
        text::among(measure::RANGE_MARKS, d) || text::among(measure::SCORE_MARKS, d) ||
        text::among(measure::TIMES_MARKS, d) || text::among(measure::OPERATOR_MARKS, d) ||
        text::among(measure::POWER_MARKS, d) || d == U'!') {
        branches |= 1u << 3;
    }
    // A "." opens the measure and decimal branches but is kept out of time, even if
    // time::FOLLOWERS lists it.
    if (d != U'.' && text::among(time::FOLLOWERS, d)) {
        branches |= 1u << 4;
    }
    if (d == U'.') {
        branches |= 1u << 7;
    }
    // Several bits can be set for one character: "." sets at least 3 and 7.
    return branches;
}

// The branches to run at `pos`, one bit per branch number.
uint32_t selection(Chars chars, size_t pos) {
    // Requires pos < chars.size(). The result is a filter for speed and meaning alike: a reading
    // whose bit is missing here is never tried, so a new follower or trigger has to be added here
    // as well as in its branch.
    const char32_t c = chars[pos];
    if (is_ascii_digit(c)) {
        // A grouped number ends later than its first digit run, so the followers of both ends are
        // combined below. Cardinal and word run at every digit; whitelist and measure have further
        // tests of their own.
        const size_t grouped = cardinal::grouped_end(chars, pos);
        return (1u << 6 | 1u << WORD_BRANCH) | follower_branches(chars, digit_run_end(chars, pos)) |
               (common::address_end(chars, pos) > pos || common::char_at(chars, pos + 1) == 0xFE0F ||
                        text::among(U"xX", common::char_at(chars, pos + 1)) || whitelist::discount_at(chars, pos) ||
                        common::oil_grade_at(chars, pos) || whitelist::after_race_word(chars, pos) ||
                        whitelist::time_taken_at(chars, pos) || common::pace_per_km(chars, pos) ||
                        common::cas_number(chars, pos, {})
                    ? 1u << 5
                    : 0) |
               (grouped > pos ? follower_branches(chars, grouped) : 0) |
               (measure::counted_pair_end(chars, pos) > pos ||
                        measure::unit_after_magnitude(chars, digit_run_end(chars, pos)) ||
                        common::e_notation_parts(chars, pos) || common::decimal_sided_angle_at(chars, pos) ||
                        (pos > 0 && text::among(U"经纬", chars[pos - 1]))
                    ? 1u << 3
                    : 0);
    }
    if (is_ideograph(c) && !text::among(TRIGGERS, c)) {
        // Zero makes candidates emit a single word candidate without running a branch.
        return 0;
    }
    // A dash after a letter, digit or "%" joins a range, score or code ("12-15", "3-1",
    // "COVID-19"): no sign.
    const char32_t before = pos > 0 ? chars[pos - 1] : 0;
    if (is_minus(c) && (is_ascii_digit(before) || common::is_ascii_letter(before) || text::among(U"%％‰", before) ||
                        measure::joins_counted_pair(chars, pos))) {
        // What is left is whitelist, punctuation and word: the dash can still be read as a mark or
        // a name, but it cannot make the number after it negative.
        return 1u << 5 | 1u << 9 | 1u << WORD_BRANCH;
    }
    return (1u << BRANCH_COUNT) - 1;
}

// Ordinal range connectors, in the order tried.
constexpr std::array<std::u32string_view, 6> ORDINAL_CONNECTORS = {U"-", U"~", U"——", U"—", U"到", U"至"};

// Offers "第" plus a number, and ranges of two such numbers. In "从第1到第3" with p = 0, d is 2, e is
// 3, the second number starts at 5 and f is 6; the pieces are 从, the first ordinal, 到 and the
// second ordinal.
void ordinal(Chars chars, size_t p, Sink & sink) {
    const bool from = chars[p] == U'从';
    const size_t q = from ? p + 1 : p;
    // At least one character has to follow 第, which also keeps chars[q] within the text.
    if (q + 1 >= chars.size() || chars[q] != U'第') {
        return;
    }
    const size_t d = q + 1;
    auto number = [&](std::string & out, size_t start, size_t end) {
        cardinal::just_cardinal(chars.substr(start, end - start), out);
    };
    number_ends(chars, d, 12, [&](size_t e) {
        // After 从 a single ordinal is not offered, since 从 needs the range that follows it.
        if (!from) {
            sink.offer(e, 0, [&](std::string & t) {
                t.append("ordinal { integer: \"第");
                number(t, d, e);
                t.append("\" }");
            });
        }
        // A match does not end the loop, so "——" is tried both as the long connector and as "—"
        // followed by another dash.
        for (std::u32string_view connector : ORDINAL_CONNECTORS) {
            if (!starts_with(chars, e, connector)) {
                continue;
            }
            const size_t j = e + connector.size();
            if (j >= chars.size()) {
                continue;
            }
            const bool di = chars[j] == U'第';
            const size_t second = di ? j + 1 : j;
            number_ends(chars, second, 12, [&](size_t f) {
                // The writer captures e, f and the connector by reference, so it may run only
                // during this offer and must not be stored.
                sink.offer(f, 0, [&](std::string & t) {
                    // One token per piece: fields of one dict cannot repeat a key.
                    if (from) {
                        field(t, "name", "从");
                        t.append(common::TOKEN_BREAK);
                    }
                    t.append("ordinal { integer: \"第");
                    number(t, d, e);
                    t.append("\" }").append(common::TOKEN_BREAK);
                    // 到 and 至 are kept as written; the dashes and "~" are spoken as 到.
                    if (connector == U"到" || connector == U"至") {
                        field(t, "name", connector);
                    } else {
                        field(t, "name", "到");
                    }
                    t.append(common::TOKEN_BREAK).append("ordinal { integer: \"");
                    if (di) {
                        t.append("第");
                    }
                    number(t, second, f);
                    t.append("\" }");
                });
            });
        }
    });
}

// "<" and ">" are stops too, so the scan in punctuation ends at the first closing bracket and does
// not run through a second opening one.
constexpr std::u32string_view MARKUP_STOPS = U"\t\n\r <>\u00A0";

void name_tag(Chars chars, size_t start, size_t end, std::string & out) {
    field(out, "name", chars.substr(start, end - start));
}

}  // namespace

// Unlike the other three factories, this one leaves `form` at its initial value.
Recall Recall::single(const date::G & g) {
    Recall r;
    r.first = g;
    return r;
}

Recall Recall::range(const date::G & first, const date::G & second, std::string_view connector, bool from) {
    Recall r;
    r.form = Form::Range;
    r.first = first;
    r.second = second;
    r.connector = connector;
    r.from = from;
    return r;
}

Recall Recall::time(const time::T & t) {
    Recall r;
    r.form = Form::Time;
    r.clock = t;
    return r;
}

Recall Recall::time_range(const time::T & first, const time::T & second) {
    Recall r;
    r.form = Form::TimeRange;
    r.clock = first;
    r.second_clock = second;
    return r;
}

// `chars` must be the text the spans were found in, because a date::G holds positions in it, not a
// copy of its digits. The output is appended, so text already in `out` stays.
void Recall::write(Chars chars, std::string & out) const {
    auto one_date = [&](const date::G & g) {
        out.append("date { ");
        date::write(g, chars, out);
        out.append(" }");
    };
    switch (form) {
        case Form::Date:
            one_date(first);
            break;
        case Form::Range:
            // One token per piece: fields of one dict cannot repeat a key.
            if (from) {
                field(out, "name", "从");
                out.append(common::TOKEN_BREAK);
            }
            // A bare year before a year with 年 reads as written, 年 once ("1990–2000年"
            // 一九九零到二零零零年).
            if (first.end == first.year_end && first.month.empty() && first.day.empty() && first.era.empty() &&
                second.end > second.year_end && second.month.empty() && second.day.empty() &&
                !common::is_ascii_digit(common::char_at(chars, second.end))) {
                std::string year;
                digit_names(chars.substr(first.year_start, first.year_end - first.year_start), year);
                field(out, "name", year);
            } else {
                one_date(first);
            }
            out.append(common::TOKEN_BREAK);
            // With no connector the two dates still stand as separate tokens, with nothing spoken
            // between them.
            if (!connector.empty()) {
                field(out, "name", connector == "到" || connector == "至" ? connector : "到");
                out.append(common::TOKEN_BREAK);
            }
            one_date(second);
            break;
        case Form::Time:
            out.append("time { ");
            time::write(clock, out);
            out.append(" }");
            break;
        case Form::TimeRange:
            out.append("time { ");
            time::write(clock, out);
            out.append(" }").append(common::TOKEN_BREAK);
            field(out, "name", "到");
            out.append(common::TOKEN_BREAK).append("time { ");
            time::write(second_clock, out);
            out.append(" }");
            break;
    }
}

void Stash::clear() {
    records_.clear();
    // An empty list counts as ordered. Without this reset, one push out of order would keep find
    // on the slow path for later texts.
    by_start_ = true;
}

void Stash::push(StashRecord record) {
    // The flag stays true while starts do not decrease, which holds when positions are visited
    // from left to right. Once false it remains so until clear.
    by_start_ = by_start_ && (records_.empty() || records_.back().start <= record.start);
    records_.push_back(std::move(record));
}

// Matches on start, end, weight and id together, because a span that was later undercut leaves its
// older record behind. The pointer goes into the vector, so a later push or clear can invalidate
// it.
const StashRecord * Stash::find(size_t start, size_t end, int64_t weight, int32_t id) const {
    auto first = records_.begin();
    if (by_start_) {
        // Ordered records allow a binary search for the first one with this start, and the loop
        // then stops when the start changes. Unordered records are scanned from the beginning to
        // the end.
        first = std::lower_bound(records_.begin(), records_.end(), start,
                                 [](const StashRecord & r, size_t s) { return r.start < s; });
    }
    for (auto r = first; r != records_.end() && (!by_start_ || r->start == start); ++r) {
        if (r->start == start && r->id == id && r->weight == weight && r->end == end) {
            return &*r;
        }
    }
    return nullptr;
}

// One stash per thread, so no lock is needed. It acts as a cache: if candidates ran on another
// thread, find returns null and materialize falls back to running the branch again.
Stash & stash() {
    thread_local Stash records;
    return records;
}

// Works in two modes. With `out` set it gathers, recording the recall only if the span becomes the
// cheapest for its end. With `out` null it looks for one target and writes the text when end,
// weight and id agree.
void Sink::keep(Chars chars, size_t end, int64_t delta, const Recall & recall) {
    const int64_t weight = base + delta;
    if (out != nullptr) {
        if (keep_cheapest(end, weight, id) && recalls != nullptr) {
            recalls->push({position, end, weight, id, recall});
        }
    } else if (is_target(end, weight, id)) {
        text.reserve(64);
        recall.write(chars, text);
        written = true;
    }
}

// Simplified, traditional and formal numerals appear together. The size is part of the type:
// removing a word without lowering 29 would leave an empty view at the end.
const std::array<std::u32string_view, 29> MAGNITUDES = {
    U"万",   U"十万", U"百万", U"千万", U"亿",   U"十亿", U"百亿", U"千亿", U"萬",   U"十萬",
    U"百萬", U"千萬", U"億",   U"十億", U"百億", U"千億", U"拾萬", U"佰萬", U"仟萬", U"拾億",
    U"佰億", U"仟億", U"拾万", U"佰万", U"仟万", U"仟亿", U"佰亿", U"万亿", U"萬億",
};

// Returns whether the span was kept. A slot holds the candidate's place counted from `first`, plus
// one, so 0 means that no span with this end exists yet; with first = 4, the first candidate added
// gets slot 1 and sits at index 4.
bool Sink::keep_cheapest(size_t end, int64_t weight, int32_t span_id) {
    uint32_t & slot = (*by_end)[end - position];
    if (slot == 0) {
        out->push_back({std::string(), end, weight, span_id});
        slot = static_cast<uint32_t>(out->size() - first);
        return true;
    }
    lattice::Candidate & cand = (*out)[first + slot - 1];
    // On equal weights the lower id wins. A date (id 0) and a cardinal (id 6000), both at 1100000
    // with the same end, leave the date. An exact tie changes nothing, so the earlier span stays.
    if (weight < cand.weight || (weight == cand.weight && span_id < cand.id)) {
        cand.weight = weight;
        cand.id = span_id;
        return true;
    }
    return false;
}

Union::Union() : marks_(build_marks()) {}

// ASCII letters, digits and ideographs are ruled out first, whatever marks_ says about them.
bool Union::is_mark(char32_t c) const {
    const bool ascii_alnum = is_ascii_digit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    return !ascii_alnum && !is_ideograph(c) && marks_.is_mark(c);
}

void Union::punctuation(Chars chars, size_t p, Sink & sink) const {
    const char32_t c = chars[p];
    // "<" goes on even when it is no mark, because it may open markup such as "<b>".
    if (c != U'<' && !is_mark(c)) {
        return;
    }
    auto name = [&](size_t end) { return [&chars, p, end](std::string & t) { name_tag(chars, p, end, t); }; };
    // Runs longer than the shared limit take several candidates, so that a run of marks
    // gives a number of candidates linear in its length.
    // A loss's minus sign ends the run: it is read with its amount ("：-200元"); so does the
    // sign of any number ("，-5℃").
    const auto sign_at = [&](size_t k) {
        // Reads chars[k - 1], so k must be at least 1. The loop below tests r > p before calling
        // this, which also lets a sign stand as the first mark of a run.
        return whitelist::loss_sign_at(chars, k) ||
               (is_minus(chars[k]) && is_ascii_digit(common::char_at(chars, k + 1)) &&
                !text::among(U"%％‰", chars[k - 1]));
    };
    size_t r = p;
    while (r < chars.size() && r - p < common::MAX_MARK_RUN && is_mark(chars[r]) && !(r > p && sign_at(r))) {
        ++r;
        // Every prefix of the run is offered: "!!!" gives ends p + 1, p + 2 and p + 3.
        sink.offer(r, 0, name(r));
    }
    if (c != U'<') {
        return;
    }
    size_t m = p + 1;
    while (m < chars.size() && !text::among(MARKUP_STOPS, chars[m])) {
        ++m;
    }
    // Rejects a tag that never closes, an empty "<>", and a scan stopped by a blank or another
    // "<". For "<b>" at p = 0, m is 2 and the span offered ends at 3.
    if (m >= chars.size() || m == p + 1 || chars[m] != U'>') {
        return;
    }
    // Markup that the run of marks covers is a mark run already.
    while (r <= m && is_mark(chars[r])) {
        // This goes on past the points where the first loop may have stopped, its length limit or
        // a sign, so r marks how far the marks really reach.
        ++r;
    }
    if (m + 1 > r) {
        sink.offer(m + 1, 0, name(m + 1));
    }
}

void Union::branch(int k, Chars chars, size_t pos, Sink & sink) const {
    const Category & category = CATEGORIES[static_cast<size_t>(k)];
    sink.base = category.base;
    // The id encodes the branch and the sign: a measure that starts with a minus gets 3000 +
    // SIGN_ID. materialize recovers the branch by taking the remainder by SIGN_ID and dividing by
    // 1000, so offsets within a branch must stay below 1000.
    sink.id = 1000 * k + (category.sign_bump && is_minus(chars[pos]) ? SIGN_ID : 0);
    // A dash after the 万 or 亿 of a number or after its ℃ joins a range ("5万-8万", "20℃-25℃");
    // it is no sign.
    if (category.sign_bump && chars[pos] == U'-' && pos >= 2 && text::among(U"万亿℃", chars[pos - 1]) &&
        is_ascii_digit(chars[pos - 2])) {
        // In "5万-8万" the dash is at 2, with 万 at 1 and 5 at 0. Whitelist, punctuation and word
        // have no sign_bump, so they still run at the dash.
        return;
    }
    switch (k) {
        case 0:
            date::spans(chars, pos, sink);
            break;
        case 1:
            fraction::spans(chars, pos, sink);
            break;
        case 2:
            money::spans(chars, pos, sink);
            break;
        case 3:
            measure::spans(chars, pos, sink);
            break;
        case 4:
            time::spans(chars, pos, sink);
            break;
        case 5:
            // Both share the base weight and id of branch 5, so a full tie between them goes to
            // the one offered first; keep this order.
            whitelist::spans(chars, pos, sink);
            electronic::spans(chars, pos, sink);
            break;
        case 6: {
            // Materialize writes cardinal texts directly, so nothing is written here.
            const size_t digits = is_minus(chars[pos]) || chars[pos] == U'负' ? pos + 1 : pos;
            // A digit string is taken whole and replaces the shorter readings below. After a sign
            // it gives no cardinal at all, hence the break outside the inner test.
            if (const size_t end = cardinal::digit_string_end(chars, digits); end > digits) {
                if (digits == pos) {
                    sink.offer(end, 0, [](std::string &) {});
                }
                break;
            }
            number_ends(chars, digits, 16, [&](size_t end) { sink.offer(end, 0, [](std::string &) {}); });
            if (cardinal::grouped_end(chars, digits) > digits) {
                sink.offer(cardinal::grouped_end(chars, digits), 0, [](std::string &) {});
            }
            break;
        }
        case 7:
            decimal::spans(chars, pos, sink);
            break;
        case 8:
            // This branch also runs at other triggers, where it has nothing to offer.
            if (chars[pos] == U'第' || chars[pos] == U'从') {
                ordinal(chars, pos, sink);
            }
            break;
        case 9:
            punctuation(chars, pos, sink);
            break;
        case WORD_BRANCH:
            // A double quote gets no word candidate, so a span over it has to come from another
            // branch.
            if (chars[pos] != U'"') {
                sink.offer(pos + 1, 0, [&](std::string & t) { name_tag(chars, pos, pos + 1, t); });
            }
            break;
    }
}

void Union::candidates(Chars chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const uint32_t branches = selection(chars, pos);
    if (pos == 0) {
        // Positions in old records refer to the previous text and could match by chance, so they
        // are dropped when a new text starts.
        stash().clear();
    }
    if (branches == 0) {
        // The same end, weight and id that the word branch would offer, without the cost of a
        // sink; materialize handles it like any other word.
        out.push_back({std::string(), pos + 1, CATEGORIES[WORD_BRANCH].base, 1000 * WORD_BRANCH});
        return;
    }
    Stash & recalls = stash();
    // The candidate of this call for each end, so that keeping a span takes no search.
    thread_local std::vector<uint32_t> by_end;
    // Ends run from pos to chars.size(), which makes size - pos + 1 slots. The vector only grows,
    // and new slots start at 0.
    by_end.resize(std::max(by_end.size(), chars.size() - pos + 1));
    Sink sink;
    sink.position = pos;
    sink.recalls = &recalls;
    // Earlier candidates in `out` belong to other calls; slots count from here so that they are
    // never compared or changed.
    sink.first = out.size();
    sink.out = &out;
    sink.by_end = &by_end;
    for (int k = 0; k < BRANCH_COUNT; ++k) {
        if ((branches >> k & 1u) != 0) {
            branch(k, chars, pos, sink);
        }
    }
    // Restores the all-zero state the next call on this thread relies on, touching just the slots
    // in use. A slot left set would point at a candidate of another position.
    for (size_t i = sink.first; i < out.size(); ++i) {
        by_end[out[i].end - pos] = 0;
    }
}

void Union::materialize(Chars chars, size_t start, lattice::Candidate & candidate) const {
    const int k = (candidate.id % SIGN_ID) / 1000;
    std::string tag;
    if (k == 9 || k == WORD_BRANCH) {
        name_tag(chars, start, candidate.end, tag);
    } else if (k == 6) {
        // Cardinals are offered with empty writers, so running branch 6 again could not supply
        // their text.
        cardinal::write_tag(chars, start, candidate.end, tag);
    } else if (const StashRecord * record = stash().find(start, candidate.end, candidate.weight, candidate.id)) {
        record->recall.write(chars, tag);
    } else {
        Sink sink;
        sink.position = start;
        sink.target_end = candidate.end;
        sink.target_weight = candidate.weight;
        sink.target_id = candidate.id;
        branch(k, chars, start, sink);
        if (!sink.written) {
            // The second run must repeat the first exactly, so a branch may depend on nothing but
            // the text, the position and fixed data.
            fatal("materialize: the branch pushes the kept candidate again");
        }
        tag = std::move(sink.text);
    }
    candidate.text = std::move(tag);
}

// Reads digit by digit, without place values: "1990" gives 一九九零. The input must be ASCII digits,
// as c - U'0' indexes the word table unchecked.
void digit_names(Chars digits, std::string & out) {
    const cardinal::Words & w = cardinal::words();
    for (char32_t c : digits) {
        out.append(c == U'0' ? w.zero : w.digit[c - U'0']);
    }
}

// Returns the distinct first characters of the keys in ascending order. Empty keys are skipped
// because they have no character to read.
std::vector<char32_t> first_chars(const std::vector<text::Row> & rows) {
    std::vector<char32_t> firsts;
    for (const text::Row & row : rows) {
        if (!row.key.empty()) {
            size_t i = 0;
            firsts.push_back(text::next_char(row.key, i));
        }
    }
    std::sort(firsts.begin(), firsts.end());
    // unique drops only neighbouring repeats, so the sort has to come first.
    firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
    return firsts;
}

void field(std::string & out, std::string_view key, std::string_view value) {
    common::field(out, key, value);
}

void field(std::string & out, std::string_view key, Chars value) {
    out.append(key).append(": \"");
    append_chars(out, value);
    out.push_back('"');
}

}  // namespace talvex_textnorm::lang::zh::taggers
