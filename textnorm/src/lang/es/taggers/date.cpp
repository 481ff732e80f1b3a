/*
 * Recognizes Spanish dates, centuries and years with an era, and offers each as a date token.
 * Partial dates are D values that grow field by field: day_first, month_number and month_first
 * collect them in lists, opt_year adds variants with a year, and emit pushes those that end on a
 * boundary. While candidates are collected, emit also keeps each D in a per-thread stash, from
 * which recall writes the tag without parsing again. Centuries and eras bypass the stash and build
 * their text in the sink's callback. The stash is keyed by positions, not by text, so it has to be
 * reset before another text is read.
 */
#include "date.h"

#include "cardinal.h"

#include "../graph_utils.h"

#include "../../common.h"

#include "../../../fatal.h"

#include <algorithm>

namespace talvex_textnorm::lang::es::taggers::date {

namespace {

constexpr int64_t BASE_WEIGHT = 1100000;
// The bare start plus three weekday abbreviations.
constexpr size_t  MAX_DAY_STARTS = 4;

// Part of the key in both the sink and the stash: it keeps apart readings of different kinds that
// share end and weight. The first three pass through emit and are stashed, CENTURY and ERA are
// not.
enum LocalId : int32_t { DAY_FIRST = 0, YEAR_FIRST = 1, MONTH_FIRST = 2, CENTURY = 3, ERA = 4 };

// Spoken along with the year. A blank and a digit must follow a connector, so at most one fits at
// a given place: before "del año 2005", plain "del" fails because a letter comes after its blank.
constexpr std::array<std::string_view, 5> CONNECTORS = {"de", "del", "el", "del a\xC3\xB1o", "a\xC3\xB1o"};

using Word = std::optional<cardinal::Reading>;

// Here the key is the month's number and the value its name; in the abbreviation tables the key is
// the abbreviation and the value the spoken name.
const text::Table & MONTHS() {
    static const text::Table TABLE = common::embedded_table("es-months.tsv");
    return TABLE;
}
const text::Table & MONTHS_ABBR() {
    static const text::Table TABLE = common::embedded_table("es-months-abbr.tsv");
    return TABLE;
}
const text::Table & DAYS_ABBR() {
    static const text::Table TABLE = common::embedded_table("es-days-abbr.tsv");
    return TABLE;
}
const text::Table & YEAR_SUFFIX() {
    static const text::Table TABLE = common::embedded_table("es-year-suffix.tsv");
    return TABLE;
}

// The name is a view into the rows of MONTHS(), which is a static table and outlives every user.
struct MonthName {
    std::string_view name;
    int64_t          weight;
};

// Index n holds all rows with that number, so a month with several names yields several readings,
// each with its own weight.
const std::array<std::vector<MonthName>, 13> & MONTH_BY_NUM() {
    static const auto TABLE = [] {
        std::array<std::vector<MonthName>, 13> t;
        for (unsigned n = 0; n <= 12; ++n) {
            for (const text::Row & row : MONTHS().rows) {
                if (row.key == std::to_string(n)) {
                    t[n].push_back({row.value, row.weight});
                }
            }
        }
        return t;
    }();
    return TABLE;
}

// Days 1 to 31 as number gives them, so day 1 is "un" here, unlike the years, whose final form is
// changed. Index 0 is empty.
const std::array<Word, 32> & SMALL_WORDS() {
    static const auto TABLE = [] {
        std::array<Word, 32> t;
        for (unsigned n = 1; n < 32; ++n) {
            t[n] = cardinal::number(std::to_string(n));
        }
        return t;
    }();
    return TABLE;
}

// Indexed by value, with nothing below 10: the two digits "07" have the value 7 and so give no
// year. A year ends its phrase, so the shortened final form is undone once here. The table is
// built whole on first use.
const std::vector<Word> & YEARS() {
    static const auto TABLE = [] {
        std::vector<Word> t(10000);
        for (unsigned n = 10; n < 10000; ++n) {
            if (Word r = cardinal::number(std::to_string(n))) {
                r->words = graph_utils::strip_cardinal_apocope(r->words);
                t[n] = std::move(r);
            }
        }
        return t;
    }();
    return TABLE;
}

// The characters other than digits at which a date can begin. "s" and "a" are seeded for the
// prefixes of roman_centuries, the rest comes from the tables. A new way to start a date must be
// added here too, or passes_start_filter drops it before it is tried.
const std::u32string & ALPHA_FIRST() {
    static const std::u32string FIRST = [] {
        std::u32string first = U"sa";
        const auto add = [&](const std::string & s) {
            if (!s.empty()) {
                size_t i = 0;
                first.push_back(text::next_char(s, i));
            }
        };
        for (const text::Row & row : MONTHS().rows) {
            add(row.value);
        }
        for (const text::Table * table : {&MONTHS_ABBR(), &DAYS_ABBR()}) {
            for (const text::Row & row : table->rows) {
                add(row.key);
            }
        }
        // Sorted for two reasons: unique removes neighbouring duplicates only, and the start
        // filter uses a binary search.
        std::sort(first.begin(), first.end());
        first.erase(std::unique(first.begin(), first.end()), first.end());
        return first;
    }();
    return FIRST;
}

struct Stashed {
    D    reading;
    bool preserve_order;
};

// One stash per thread: a candidate can be recalled only on the thread that collected it.
thread_local Stash<Stashed> STASH;

// Buffers kept between runs for their capacity; their contents mean nothing outside one run.
struct Scratch {
    std::vector<D> days;
    std::vector<D> out;
};
thread_local Scratch SCRATCH;

// This and char_at are false past the end of the text, so callers may look ahead without checking
// the length.
bool digit_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && cardinal::is_digit(chars[i]);
}

bool char_at(std::u32string_view chars, size_t i, char32_t c) {
    return i < chars.size() && chars[i] == c;
}

bool is_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xAA && common::is_alphabetic(c));
}

// Clamps the start because substr throws when it lies beyond the end; past the text the view is
// empty and no literal matches. Positions count characters, not bytes, hence the decoding.
bool text_at(std::u32string_view chars, size_t i, std::string_view utf8) {
    const std::u32string s = text::decode_utf8(utf8);
    return chars.substr(std::min(i, chars.size()), s.size()) == s;
}

// Characters, not bytes: "año" counts 3, though its UTF-8 form has 4 bytes. Use this to move an
// index in `chars`.
size_t char_count(std::string_view utf8) {
    return text::decode_utf8(utf8).size();
}

// The value of the `k` digits at `i` when they are the whole digit run there.
std::optional<unsigned> digit_run(std::u32string_view chars, size_t i, size_t k) {
    unsigned v = 0;
    for (size_t j = i; j < i + k; ++j) {
        if (!digit_at(chars, j)) {
            return std::nullopt;
        }
        v = v * 10 + static_cast<unsigned>(chars[j] - '0');
    }
    // A further digit means the run is longer than `k`: "2005" read with k = 2 gives nothing, not
    // 20.
    if (digit_at(chars, i + k)) {
        return std::nullopt;
    }
    return v;
}

// A year of 2 to 4 digits at `i` (the whole run): its end and words.
std::optional<std::pair<size_t, const cardinal::Reading *>> year_at(std::u32string_view chars, size_t i) {
    // At most one length can succeed, as digit_run insists on the whole run. The pointer leads
    // into the static YEARS table and stays valid.
    for (size_t k = 2; k <= 4; ++k) {
        if (const std::optional<unsigned> v = digit_run(chars, i, k); v && YEARS()[*v]) {
            return std::make_pair(i + k, &*YEARS()[*v]);
        }
    }
    return std::nullopt;
}

struct DayStart {
    std::string_view weekday;  // empty: none
    size_t           at;
    int64_t          weight;
};

// `p`, then up to three weekday abbreviations followed by a space and a digit.
std::vector<DayStart> day_starts(std::u32string_view chars, size_t p) {
    // The first start is `p` itself, unchecked, so days_at tests for a digit again. The others
    // point past the weekday and its blank and carry the abbreviation's weight.
    std::vector<DayStart> starts = {{{}, p, 0}};
    for (const text::PrefixMatch & m : DAYS_ABBR().prefix_matches(chars, p)) {
        if (starts.size() < MAX_DAY_STARTS && char_at(chars, m.end, ' ') && digit_at(chars, m.end + 1)) {
            starts.push_back({m.row->value, m.end + 1, m.row->weight});
        }
    }
    return starts;
}

// The day readings at the starts after `base`, each passed with its end and words.
template <class Each> void days_at(std::u32string_view chars, size_t p, Each && each) {
    for (const DayStart & s : day_starts(chars, p)) {
        if (!digit_at(chars, s.at)) {
            continue;
        }
        // "12" yields both 1 and 12 with their ends. The shorter one is weeded out later, by the
        // character that follows it.
        for (const auto & [end, n] : small(chars, s.at, 31)) {
            if (const Word & w = SMALL_WORDS()[n]) {
                each(end, s.weekday, w->words, w->cost + s.weight);
            }
        }
    }
}

// Appends a day field: the day words alone, or after a weekday.
D with_day(const D & d, std::string_view weekday, std::string_view words, size_t end, int64_t weight) {
    return weekday.empty() ? d.with("day", words, {}, end, weight) : d.with("day", weekday, words, end, weight);
}

// Continues a date whose year is already in `base`, with and without a day. In "2021-05-12" it
// produces the month ending at 7, day 1 ending at 9 and day 12 ending at 10; emit then drops day
// 1, because a digit follows it.
void month_number(std::u32string_view chars, size_t p, const D & base, std::vector<D> & out) {
    for (const auto & [e, n] : small(chars, p, 12)) {
        for (const MonthName & month : MONTH_BY_NUM()[n]) {
            const D with_month = base.with("month", month.name, {}, e, month.weight);
            out.push_back(with_month);
            if (char_at(chars, e, '-')) {
                days_at(chars, e + 1, [&](size_t end, std::string_view weekday, std::string_view words, int64_t w) {
                    out.push_back(with_day(with_month, weekday, words, end, w));
                });
            }
        }
    }
}

void opt_year(std::u32string_view chars, std::vector<D> & list) {
    // The length is fixed before the loop so that entries gaining a year here are not visited
    // again. The entries without a year stay in the list as readings of their own.
    const size_t n = list.size();
    for (size_t k = 0; k < n; ++k) {
        // A copy, not a reference: push_back below may move the list's storage.
        const D d = list[k];
        if (!char_at(chars, d.end, ' ')) {
            continue;
        }
        const size_t i = d.end + 1;
        if (digit_at(chars, i) && chars[i] != '0') {
            if (const auto year = year_at(chars, i)) {
                list.push_back(d.with("year", year->second->words, {}, year->first, year->second->cost));
            }
        }
        for (std::string_view c : CONNECTORS) {
            const size_t after = i + char_count(c);
            if (!text_at(chars, i, c) || !char_at(chars, after, ' ') || !digit_at(chars, after + 1) ||
                chars[after + 1] == '0') {
                continue;
            }
            if (const auto year = year_at(chars, after + 1)) {
                // The connector fills the first half of the field and the words the second, so "de
                // 2005" is spoken "de dos mil cinco".
                list.push_back(d.with("year", c, year->second->words, year->first, year->second->cost));
            }
        }
    }
}

// Where the partial dates become candidates, and where those ending inside a word or number are
// dropped. The stash entry must carry the same end, weight and identifier as the push, or recall
// will not find it. When two readings share all keys, stash and sink both settle on the first, so
// the order of the list matters.
void emit(std::u32string_view chars, size_t pos, const std::vector<D> & list, bool preserve, int32_t id,
          Sink & sink) {
    for (const D & d : list) {
        if (d.end < chars.size() && !is_boundary(chars[d.end])) {
            continue;
        }
        const int64_t weight = d.weight + BASE_WEIGHT;
        if (sink.collects()) {
            STASH.add(pos, d.end, weight, id, {d, preserve});
        }
        sink.push(d.end, weight, id, [&](std::string & out) { out += d.tag(preserve); });
    }
}

// The month names and abbreviations at `i`: (name, end, weight).
template <class Each> void months_at(std::u32string_view chars, size_t i, Each && each) {
    // Full names are compared one by one and add no weight; abbreviations add that of their row.
    for (const text::Row & row : MONTHS().rows) {
        if (text_at(chars, i, row.value)) {
            each(std::string_view(row.value), i + char_count(row.value), int64_t{0});
        }
    }
    for (const text::PrefixMatch & m : MONTHS_ABBR().prefix_matches(chars, i)) {
        each(std::string_view(m.row->value), m.end, m.row->weight);
    }
}

void day_first(std::u32string_view chars, size_t pos, std::vector<D> & days, std::vector<D> & out) {
    days_at(chars, pos, [&](size_t end, std::string_view weekday, std::string_view words, int64_t w) {
        // A day is worth keeping only if something that can lead to a month follows it. This also
        // drops the 1 of "12", whose next character is a digit.
        if (end < chars.size() && text::among(U" -./", chars[end])) {
            days.push_back(with_day(D{}, weekday, words, end, w));
        }
    });
    for (const D & d : days) {
        // Looks for a month after the day, then steps over " de" and looks again. In "5 de mayo"
        // the first look, at 1, finds no month; the step moves to 4, where the blank and "mayo"
        // match. Each step advances by three characters, so the loop ends.
        for (size_t i = d.end;;) {
            if (char_at(chars, i, ' ') && i + 1 < chars.size() && is_letter(chars[i + 1])) {
                months_at(chars, i + 1, [&](std::string_view name, size_t end, int64_t w) {
                    out.push_back(d.with("month", name, {}, end, w));
                });
            }
            if (!text_at(chars, i, " de")) {
                break;
            }
            i += 3;
        }
    }
    // Must run before the numeric forms are added: it gives a year after a blank to spelled-out
    // months only. Done later, it would also turn "5/3 2021" into one date.
    opt_year(chars, out);
    // The same mark must stand before the month and before the year, so "5/3-2021" takes no year.
    for (char32_t s : {U'.', U'-', U'/'}) {
        for (const D & d : days) {
            if (!char_at(chars, d.end, s)) {
                continue;
            }
            for (const auto & [m_end, m] : small(chars, d.end + 1, 12)) {
                for (const MonthName & month : MONTH_BY_NUM()[m]) {
                    const D with_month = d.with("month", month.name, {}, m_end, month.weight);
                    // A dashed day and month needs its year: "2-1" and "6-4" are scores. So does
                    // a dotted one unless both have two digits (14.07): "3.12" is a version.
                    const bool two_digits = d.end >= 2 && digit_at(chars, d.end - 2) && m_end == d.end + 3;
                    if (s == U'/' || (s == U'.' && two_digits)) {
                        out.push_back(with_month);
                    }
                    if (char_at(chars, m_end, s) && digit_at(chars, m_end + 1)) {
                        if (const auto year = year_at(chars, m_end + 1)) {
                            out.push_back(
                                with_month.with("year", year->second->words, {}, year->first, year->second->cost));
                        }
                    }
                }
            }
        }
    }
}

// A month alone is not a date here: without a day after it nothing is added. Any run of blanks may
// stand in between, whereas the year that opt_year adds needs exactly one.
void month_first(std::u32string_view chars, size_t pos, std::vector<D> & out) {
    months_at(chars, pos, [&](std::string_view name, size_t p, int64_t w) {
        if (p >= chars.size() || !text::is_lattice_space(chars[p])) {
            return;
        }
        size_t q = p;
        while (q < chars.size() && text::is_lattice_space(chars[q])) {
            ++q;
        }
        if (q == chars.size()) {
            return;
        }
        // The end set here is provisional; with_day replaces it with the end of the day.
        const D month = D{}.with("month", name, {}, p, w);
        days_at(chars, q, [&](size_t end, std::string_view weekday, std::string_view words, int64_t dw) {
            out.push_back(with_day(month, weekday, words, end, dw));
        });
    });
    opt_year(chars, out);
}

// The suffix may touch the year or follow one blank. year_suffix looks in the same two places when
// it gathers the matches.
bool year_suffix_follows(std::u32string_view chars, size_t p) {
    if (!YEAR_SUFFIX().prefix_matches(chars, p).empty()) {
        return true;
    }
    return char_at(chars, p, ' ') && !YEAR_SUFFIX().prefix_matches(chars, p + 1).empty();
}

// Pairs a year or a century with each era that follows it. Years come from cardinal::group_ends,
// so they are not held to four digits and may have thousands separators, unlike those in YEARS.
void year_suffix(std::u32string_view chars, size_t s, Sink & sink) {
    struct Year {
        std::string words;
        size_t      end;
        int64_t     cost;
    };
    std::vector<Year> years;
    for (Century & c : roman_centuries(chars, s)) {
        if (year_suffix_follows(chars, c.end)) {
            years.push_back({std::move(c.text), c.end, c.weight});
        }
    }
    if (digit_at(chars, s)) {
        const std::vector<size_t> ends = cardinal::group_ends(chars, s);
        for (size_t e : ends) {
            // Checked before the words are built, since most numbers have no era after them and
            // number is the costly part.
            if (!year_suffix_follows(chars, e)) {
                continue;
            }
            const std::optional<std::string> digits = cardinal::filter_punctuation(chars.substr(s, e - s));
            if (const Word r = digits ? cardinal::number(*digits) : std::nullopt) {
                years.push_back({r->words, e, r->cost});
            }
        }
    }
    for (const Year & y : years) {
        // Touching suffixes first, then those after a blank. The order decides which of two equal
        // readings the sink captures, so it must be the same in both passes.
        std::vector<text::PrefixMatch> eras = YEAR_SUFFIX().prefix_matches(chars, y.end);
        if (char_at(chars, y.end, ' ')) {
            for (const text::PrefixMatch & m : YEAR_SUFFIX().prefix_matches(chars, y.end + 1)) {
                eras.push_back(m);
            }
        }
        for (const text::PrefixMatch & m : eras) {
            if (m.end < chars.size() && !is_boundary(chars[m.end])) {
                continue;
            }
            sink.push(m.end, y.cost + m.row->weight + BASE_WEIGHT, ERA, [&](std::string & out) {
                out += "date { ";
                common::field(out, "year", y.words + " " + m.row->value);
                out += " }";
            });
        }
    }
}

// A cheap test run before the tables are searched; it may let too much through but must not refuse
// a start that the readers accept. A number that ends the text cannot begin a date, and otherwise
// the character after its digits decides. A letter is allowed for an era written directly after
// the year.
bool passes_start_filter(std::u32string_view chars, size_t pos) {
    if (cardinal::is_digit(chars[pos])) {
        size_t e = pos;
        while (digit_at(chars, e)) {
            ++e;
        }
        if (e == chars.size()) {
            return false;
        }
        const char32_t c = chars[e];
        return c == '-' || c == '.' || c == '/' || text::is_lattice_space(c) || is_letter(c);
    }
    return std::binary_search(ALPHA_FIRST().begin(), ALPHA_FIRST().end(), chars[pos]);
}

}  // namespace

// Returns an extended copy, so one base can branch into several readings. The field goes into the
// first free slot, which makes the order of calls the order in the tag. The new end replaces the
// old one, while the weight is added. A fourth field is fatal.
D D::with(std::string_view name, std::string_view first, std::string_view second, size_t new_end,
          int64_t added_weight) const {
    D d = *this;
    auto slot = std::find_if(d.slots.begin(), d.slots.end(), [](const std::optional<Slot> & s) { return !s; });
    if (slot == d.slots.end()) {
        fatal("three fields at most");
    }
    *slot = Slot{name, first, second};
    d.end = new_end;
    d.weight += added_weight;
    return d;
}

// Writes the slots in the order they were filled, joining the two halves of a field with a blank.
// For "5 de mayo de 2005" that is day, month and then the year with its "de".
std::string D::tag(bool preserve_order) const {
    std::string out;
    out.reserve(96);
    out += "date {";
    for (const std::optional<Slot> & slot : slots) {
        if (!slot) {
            continue;
        }
        out.append(" ").append(slot->name).append(": \"").append(slot->first);
        if (!slot->second.empty()) {
            out.append(" ").append(slot->second);
        }
        out += '"';
    }
    if (preserve_order) {
        out += " preserve_order: true";
    }
    out += " }";
    return out;
}

// Reads one digit and two digits as separate values, each with its end. With max 31, "12" gives 1
// and 12, "07" gives just 7, and "45" just 4. It does not look at a third digit; callers judge
// what follows the end.
std::vector<std::pair<size_t, unsigned>> small(std::u32string_view chars, size_t pos, unsigned max) {
    std::vector<std::pair<size_t, unsigned>> out;
    if (!digit_at(chars, pos)) {
        return out;
    }
    const unsigned d = static_cast<unsigned>(chars[pos] - '0');
    if (d >= 1 && d <= max) {
        out.emplace_back(pos + 1, d);
    }
    if (digit_at(chars, pos + 1)) {
        const unsigned v = d * 10 + static_cast<unsigned>(chars[pos + 1] - '0');
        if (v >= 1 && v <= max) {
            out.emplace_back(pos + 2, v);
        }
    }
    return out;
}

std::vector<Century> roman_centuries(std::u32string_view chars, size_t pos) {
    std::vector<Century> out;
    if (chars[pos] != 'a' && chars[pos] != 's') {
        return out;
    }
    // "s. XVI" is "siglo dieciséis".
    static constexpr std::pair<std::string_view, std::string_view> PREFIXES[] = {
        {"siglo ", "siglo "}, {"a\xC3\xB1o ", "a\xC3\xB1o "}, {"s. ", "siglo "}};
    for (const auto & [prefix, spoken] : PREFIXES) {
        if (!text_at(chars, pos, prefix)) {
            continue;
        }
        const size_t r = pos + char_count(prefix);
        std::string numeral;
        // The numeral grows letter by letter and each stage that reads as a number is reported:
        // "siglo XVI" also yields the readings of X and XV. Callers must check what follows `end`
        // to discard those cut short.
        for (size_t l = 1; r + l - 1 < chars.size() && text::among(U"IVXLCDMivxlcdm", chars[r + l - 1]); ++l) {
            numeral.push_back(static_cast<char>(chars[r + l - 1]));
            for (const graph_utils::RomanReading & reading : graph_utils::roman_to_int(numeral)) {
                if (const Word words = cardinal::number(reading.digits)) {
                    // The numeral ends the phrase: "siglo veintiuno", not "veintiún".
                    out.push_back({std::string(spoken) + graph_utils::strip_cardinal_apocope(words->words), r + l,
                                   words->cost + reading.cost});
                }
            }
        }
    }
    return out;
}

// Clears the stash of the calling thread alone.
void reset_stash() {
    STASH.clear();
}

// Runs the readers in a fixed order that must be the same when collecting and when targeting. Day
// first keeps its spoken order through preserve_order; year first and month first do not set it.
void Date::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    if (!passes_start_filter(chars, pos)) {
        return;
    }
    // Moved out for the run and moved back below, so the buffers belong to this call while in use.
    // Both are cleared first, because they still hold the previous run's dates.
    Scratch scratch = std::move(SCRATCH);
    scratch.days.clear();
    scratch.out.clear();
    day_first(chars, pos, scratch.days, scratch.out);
    emit(chars, pos, scratch.out, true, DAY_FIRST, sink);
    // Without clearing after each emit, the dates just pushed would be offered again under the
    // next identifier.
    scratch.out.clear();
    // Exactly four digits and a hyphen: the month starts at pos + 5. YEARS is checked as well
    // because values below 10, such as "0005", have no words.
    if (const std::optional<unsigned> v = digit_run(chars, pos, 4); v && char_at(chars, pos + 4, '-') && YEARS()[*v]) {
        const cardinal::Reading & year = *YEARS()[*v];
        month_number(chars, pos + 5, D{}.with("year", year.words, {}, pos + 4, year.cost), scratch.out);
        emit(chars, pos, scratch.out, false, YEAR_FIRST, sink);
        scratch.out.clear();
    }
    if (is_letter(chars[pos])) {
        month_first(chars, pos, scratch.out);
        emit(chars, pos, scratch.out, false, MONTH_FIRST, sink);
        scratch.out.clear();
    }
    SCRATCH = std::move(scratch);
    if (is_letter(chars[pos])) {
        for (const Century & c : roman_centuries(chars, pos)) {
            if (c.end < chars.size() && !is_boundary(chars[c.end])) {
                continue;
            }
            sink.push(c.end, c.weight + BASE_WEIGHT, CENTURY, [&](std::string & out) {
                out += "date { ";
                common::field(out, "year", c.text);
                out += " preserve_order: true }";
            });
        }
    }
    // Tried for digits and letters alike, and apart from the centuries above: a century with an
    // era gets a candidate of its own that reaches further.
    year_suffix(chars, pos, sink);
}

std::optional<std::string> Date::recall(std::u32string_view, size_t start, size_t end, int64_t weight,
                                        int32_t local_id) const {
    // Finds what emit stored while collecting. Centuries and eras were never stored, so the result
    // for them is nothing.
    if (const Stashed * s = STASH.find(start, end, weight, local_id)) {
        return s->reading.tag(s->preserve_order);
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::es::taggers::date
