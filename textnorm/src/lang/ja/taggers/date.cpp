/*
 * Finds the Japanese dates that begin at one position of the text and reports each to a sink as a
 * date tag. spans gives the text to a walker, whose methods each try certain shapes of date. A
 * part that is recognised goes as a field on a shared stack, and the parts that may follow it are
 * read by continuations that run while it is still there. Reporting a date therefore writes
 * whatever the stack holds at that moment. The tables of eras, weekdays, months and days load on
 * first use and stay for the life of the program.
 */
#include "date.h"

#include "cardinal.h"
#include "keyed.h"
#include "sink.h"

#include "../../common.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace talvex_textnorm::lang::ja::taggers::date {

namespace {

using cardinal::char_at;
using cardinal::is_ascii_digit;
using cardinal::number_end;

const text::Table & ERA_ABBREV() {
    static const text::Table table = common::embedded_table("ja-era-abbrev.tsv");
    return table;
}

const text::Table & ERA() {
    static const text::Table table = common::embedded_table("ja-era.tsv");
    return table;
}

const text::Table & WEEK() {
    static const text::Table table = common::embedded_table("ja-week.tsv");
    return table;
}

const std::vector<KeyedRow> & ERA_ROWS() {
    static const std::vector<KeyedRow> rows = by_key_length(ERA());
    return rows;
}

const std::vector<KeyedRow> & ERA_ABBREV_ROWS() {
    static const std::vector<KeyedRow> rows = by_key_length(ERA_ABBREV());
    return rows;
}

const std::vector<KeyedRow> & WEEK_ROWS() {
    static const std::vector<KeyedRow> rows = by_key_length(WEEK());
    return rows;
}

// The first characters of the era names and of their abbreviations together, so that a position
// can be refused without trying a row. The binary searches over them need first_chars to return
// them in ascending order.
const std::u32string & ERA_FIRST() {
    static const std::u32string first = first_chars({&ERA(), &ERA_ABBREV()});
    return first;
}

// Digits are refused even if a table key begins with one, so an era is looked for only where no
// plain number can start.
bool era_may_start(char32_t c) {
    return !is_ascii_digit(c) && std::binary_search(ERA_FIRST().begin(), ERA_FIRST().end(), c);
}

// A blank, a no-break space and a narrow no-break space. can_start lists the same three, since a
// weekday in parentheses may have spaces before it.
bool is_date_space(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x202F;
}

bool is_separator(char32_t c) {
    return c == '-' || c == '.' || c == '/';
}

bool is_range_mark(char32_t c) {
    return c == U'〜' || c == U'～' || c == '~' || c == '-' || c == U'–';
}

// A month and a day written "4/1" from p: one or two digits each (a month zero-padded or
// not), standing apart from other digits, slashes and points.
struct MonthDay {
    // Where the date begins in the text, a padding zero included. in_range looks for a range mark
    // just before this position; month_from would miss it in "04/1".
    size_t start = 0;
    // The bounds are half-open and leave out a padding zero, because spell_into writes nothing for
    // several digits that begin with "0": "04/01" keeps only "4" and "1".
    size_t month_from = 0;
    size_t month_to = 0;
    size_t day_from = 0;
    size_t day_to = 0;
    int    month = 0;
    int    day = 0;

    // No fraction in daily use reads so: the first number not the smaller ("4/1", "5/5"),
    // or a denominator past 12 over more than one ("12/25"; "1/20" may be a scale).
    bool improper() const { return month >= day || (month > 1 && day > 12); }
    bool before(const MonthDay & o) const { return month < o.month || (month == o.month && day < o.day); }
};

// The value of the one or two digits [from, to), or 0.
int small_value(std::u32string_view chars, size_t from, size_t to) {
    int v = 0;
    for (size_t i = from; i < to; ++i) {
        v = v * 10 + static_cast<int>(chars[i] - '0');
    }
    return v;
}

std::optional<MonthDay> month_day_at(std::u32string_view chars, size_t p) {
    // A digit, a slash or a point just before p means that p stands inside something longer, so
    // the "2/25" of "12/25" is not taken as a date of its own.
    if (p > 0 && (is_ascii_digit(chars[p - 1]) || chars[p - 1] == '/' || chars[p - 1] == '.')) {
        return std::nullopt;
    }
    const size_t m = cardinal::digit_run_end(chars, p);
    if (m == p || m > p + 2 || char_at(chars, m) != '/') {
        return std::nullopt;
    }
    const size_t d = cardinal::digit_run_end(chars, m + 1);
    if (d == m + 1 || d > m + 3) {
        return std::nullopt;
    }
    const char32_t after = char_at(chars, d);
    // A point is refused only with a digit behind it: "4/1." at the end of a sentence still
    // counts, "4/1.5" does not.
    if (after == '/' || (after == '.' && is_ascii_digit(char_at(chars, d + 1)))) {
        return std::nullopt;
    }
    MonthDay md;
    md.start = p;
    md.month_from = char_at(chars, p) == '0' ? p + 1 : p;
    md.month_to = m;
    md.day_from = char_at(chars, m + 1) == '0' ? m + 2 : m + 1;
    md.day_to = d;
    md.month = small_value(chars, p, m);
    md.day = small_value(chars, m + 1, d);
    if (md.month < 1 || md.month > 12 || md.day < 1 || md.day > 31 || md.month_from == m || md.day_from == d) {
        return std::nullopt;
    }
    return md;
}

// The month and day that ends right before the range mark at `mark`, or none.
std::optional<MonthDay> month_day_before(std::u32string_view chars, size_t mark) {
    // The shortest form, "4/1", takes three characters and the longest, "12/25", five. Shorter
    // tails are tried first, but month_day_at refuses one with a digit before it, so "12/25" is
    // found only at n = 5. The test against mark keeps the start from running below zero.
    for (size_t n = 3; n <= 5 && n <= mark; ++n) {
        const std::optional<MonthDay> md = month_day_at(chars, mark - n);
        if (md && md->day_to == mark) {
            return md;
        }
    }
    return std::nullopt;
}

// One field of the date being read: a digit span of the text, a text, or three texts joined.
struct F {
    enum class Kind : uint8_t { SPAN, TEXT, JOINED, SPANS };
    Kind             kind = Kind::TEXT;
    size_t           from = 0;
    size_t           to = 0;
    size_t           from2 = 0;
    size_t           to2 = 0;
    // These views own nothing, so their text must outlive the field. The callers here pass
    // literals and readings from tables that live as long as the program.
    std::string_view text;
    std::string_view middle;
    std::string_view second;
    std::string_view key;
    std::string_view suffix;

    static F span(std::string_view key, size_t from, size_t to, std::string_view suffix) {
        F f;
        f.kind = Kind::SPAN;
        f.from = from;
        f.to = to;
        f.key = key;
        f.suffix = suffix;
        return f;
    }
    // Two digit spans with `middle` between them: [from, to) and [from2, to2).
    static F spans(std::string_view key, size_t from, size_t to, std::string_view middle, size_t from2, size_t to2,
                   std::string_view suffix) {
        F f = span(key, from, to, suffix);
        f.kind = Kind::SPANS;
        f.middle = middle;
        f.from2 = from2;
        f.to2 = to2;
        return f;
    }
    static F of_text(std::string_view key, std::string_view text, std::string_view suffix = {}) {
        F f;
        f.text = text;
        f.key = key;
        f.suffix = suffix;
        return f;
    }
    // A pair of weekdays. It takes no suffix, so whatever is spoken between the two has to come in
    // `middle`, which may be empty.
    static F joined(std::string_view first, std::string_view middle, std::string_view second) {
        F f = of_text("weekday", first);
        f.kind = Kind::JOINED;
        f.middle = middle;
        f.second = second;
        return f;
    }
};

// Per thread: the walker's stack, kept between calls for its storage.
thread_local std::vector<F> STACK;

template <class S> class Walk {
public:
    Walk(std::vector<F> & stack, std::u32string_view chars, S & sink, size_t start, int64_t weight)
        : stack_(stack), chars_(chars), sink_(sink), start_(start), weight_(weight) {}

    // Runs `next` with `f` on the stack.
    template <class Next> void with(const F & f, Next && next) {
        // Once the sink is done, the field and all that is nested under it are skipped, which ends
        // the walk without a result to check. The pop after `next` leaves the stack as it was, so
        // the next reading starts from the same prefix.
        if (sink_.done()) {
            return;
        }
        stack_.push_back(f);
        next();
        stack_.pop_back();
    }

    // The writer reads the stack as it is when it runs, so it gives this date only until emit
    // returns and the fields are popped. The calls in this class come from inside with, so the tag
    // has at least one field.
    void emit(size_t end) {
        if (end <= start_) {
            return;
        }
        sink_.push(end, weight_, 0, [this](std::string & out) { write(out); });
    }

    // Reports the date without a weekday first, so "5月3日" is still offered when "(土)" stands
    // behind it.
    void emit_week(size_t a) {
        emit(a);
        weekdays(a);
    }

    // A day of the week in parentheses from a, after optional spaces.
    void weekdays(size_t a) {
        size_t i = skip_spaces(a);
        // Half-width and full-width parentheses may be mixed, as week tests the closing one by
        // itself.
        const char32_t open = char_at(chars_, i);
        if (open != '(' && open != U'（') {
            return;
        }
        i = skip_spaces(i + 1);
        for (const KeyedRow & r : WEEK_ROWS()) {
            if (!key_matches(chars_, i, r)) {
                continue;
            }
            const size_t k = i + r.key.size();
            // The single weekday is reported only if a closing parenthesis comes next. For a pair
            // such as "(土・日)" this call yields nothing, and the code goes on to the link.
            week(k, F::of_text("weekday", r.value));
            const char32_t link = char_at(chars_, k);
            if (link != U'・' && link != U'〜') {
                continue;
            }
            // 〜 is spoken as から between the two days, while ・ is dropped and the two readings
            // stand side by side.
            const std::string_view middle = link == U'〜' ? "から" : "";
            for (const KeyedRow & r2 : WEEK_ROWS()) {
                // The second day must follow the link directly: within the parentheses, spaces are
                // skipped only at the two ends.
                if (key_matches(chars_, k + 1, r2)) {
                    week(k + 1 + r2.key.size(), F::joined(r.value, middle, r2.value));
                }
            }
        }
    }

    // The closing parenthesis after a weekday, and the spaces after it.
    void week(size_t w, const F & field) {
        const size_t j = skip_spaces(w);
        const char32_t close = char_at(chars_, j);
        if (close != ')' && close != U'）') {
            return;
        }
        const size_t c = j + 1;
        const size_t d = skip_spaces(c);
        // One report for each possible end, from the parenthesis itself to the last space after
        // it: two trailing spaces give three spans with the same reading.
        for (size_t e = c; e <= d; ++e) {
            with(field, [&] { emit(e); });
        }
    }

    // A year of four digits, or of any after an era: "2.3.1" and "17.2.1" are versions.
    void basic_years(size_t s, bool after_era) {
        const size_t e = number_end(chars_, s);
        // number_end takes a leading "0" alone, so without an era "0123" fails the test for four
        // digits as well.
        if (e == s || (!after_era && e != s + 4) || !is_separator(char_at(chars_, e))) {
            return;
        }
        const char32_t separator = char_at(chars_, e);
        // A year and a month alone over a slash ("2027/08"), where no season is meant: lighter
        // than a fraction.
        const bool month_ends = separator == '/' && !after_era && !season_at(chars_, s);
        with(F::span("year", s, e, "年"), [&] {
            // Runs for each reading that small_number finds, the shorter first: in "2027/12" for
            // 1, which ends before the "2", and then for 12.
            auto month = [&](size_t m, std::string_view reading) {
                basic_month_day(reading, m, separator);
                // A digit at m means that the month was cut short (the 1 of "2027/12"), and a
                // separator means that more may follow ("2027/08/15"). Neither may close the date
                // here.
                if (month_ends && !is_ascii_digit(char_at(chars_, m)) && !is_separator(char_at(chars_, m))) {
                    const int64_t weight = weight_;
                    // emit takes its weight from weight_, so it is changed around this one report
                    // and put back, since the same walker goes on to other shapes.
                    weight_ = MONTH_DAY_WEIGHT;
                    with(F::of_text("month", reading, "月"), [&] { emit(m); });
                    weight_ = weight;
                }
            };
            cardinal::small_number(chars_, e + 1, MONTH(), month);
            // small_number refuses a leading "0", so a padded month is read from the digit after
            // it: "08" starts at the 8.
            if (char_at(chars_, e + 1) == '0') {
                cardinal::small_number(chars_, e + 2, MONTH(), month);
            }
        });
    }

    // The month and the day after it, behind the same separator as the year's: 2024-5-3,
    // not 5-3.5.
    void basic_month_day(std::string_view reading, size_t m, char32_t separator) {
        if (char_at(chars_, m) != separator) {
            return;
        }
        with(F::of_text("month", reading, "月"), [&] {
            // In "2024-5-31" this runs twice, for 三日 ending after the 3 and for 三十一日 ending after
            // the 1, and both are reported.
            auto day = [&](size_t q, std::string_view d) {
                with(F::of_text("day", d, "日"), [&] { emit_week(q); });
            };
            cardinal::small_number(chars_, m + 1, DAY(), day);
            if (char_at(chars_, m + 1) == '0') {
                cardinal::small_number(chars_, m + 2, DAY(), day);
            }
        });
    }

    // Reads a year closed by 年, alone or behind an era name, and calls `then` with the position
    // after 年 while the year is on the stack. `then` decides what comes of it: a report of the
    // year, or a search for a month.
    template <class Then> void year_individual(size_t s, Then && then) {
        const size_t e = number_end(chars_, s);
        if (e > s && char_at(chars_, e) == U'年') {
            with(F::span("year", s, e, "年"), [&] { then(e + 1); });
            return;
        }
        if (!era_may_start(char_at(chars_, s))) {
            return;
        }
        for (const KeyedRow & r : ERA_ROWS()) {
            if (!key_matches(chars_, s, r)) {
                continue;
            }
            const size_t f = s + r.key.size();
            const size_t y = number_end(chars_, f);
            if (y > f && char_at(chars_, y) == U'年') {
                with(F::of_text("era", r.value), [&] { with(F::span("year", f, y, "年"), [&] { then(y + 1); }); });
            }
        }
    }

    // Reads a month closed by 月, or a part of a month, and hands `then` the position after it. A
    // part goes into the month field without a suffix, as its text is complete.
    template <class Then> void month_individual(size_t s, Then && then) {
        auto month = [&](size_t q, std::string_view reading) {
            // This turns away the short reading of a two-digit month: for "12月" the call for 1
            // finds "2" at q, and only the call for 12 finds 月.
            if (char_at(chars_, q) == U'月') {
                with(F::of_text("month", reading, "月"), [&] { then(q + 1); });
            }
        };
        cardinal::small_number(chars_, s, MONTH(), month);
        if (char_at(chars_, s) == '0') {
            cardinal::small_number(chars_, s + 1, MONTH(), month);
        }
        static constexpr std::string_view PARTS[] = {"上旬", "中旬", "下旬"};
        const char32_t c = char_at(chars_, s);
        const int part = c == U'上' ? 0 : c == U'中' ? 1 : c == U'下' ? 2 : -1;
        if (part >= 0 && char_at(chars_, s + 1) == U'旬') {
            with(F::of_text("month", PARTS[part]), [&] { then(s + 2); });
        }
    }

    // The day comes from the digits and not from the DAY table, so it is not held to 31: "100日" is
    // read too.
    void day_alone(size_t s) {
        // A zero-padded day ("06日") is read without its "0", as months are.
        const size_t from = char_at(chars_, s) == '0' && is_ascii_digit(char_at(chars_, s + 1)) ? s + 1 : s;
        const size_t e = number_end(chars_, from);
        if (e > from && char_at(chars_, e) == U'日') {
            with(F::span("day", from, e, "日"), [&] { emit_week(e + 1); });
        }
    }

    // Reads bare digits as a year, with no 年 spoken. Each prefix of the run is reported: "2024"
    // gives four dates, ending after 2, 20, 202 and 2024.
    void year2(size_t s) {
        // Past the start of a digit run ("0120" after its 0) the digits are read one by one.
        const size_t end = number_end(chars_, s);
        const size_t last = s > 0 && is_ascii_digit(chars_[s - 1]) ? std::min(end, s + 1) : end;
        for (size_t e = s + 1; e <= last; ++e) {
            with(F::span("year", s, e, ""), [&] { emit_week(e); });
            if (cardinal::starts_with(chars_, e, U"世紀")) {
                with(F::span("year", s, e, "世紀"), [&] { emit_week(e + 2); });
            }
        }
    }

    // A season or business year over two years: "2023/24" reads "二千二十三年から二十四年",
    // "2023/24年度" "二千二十三年から二十四年度".
    void season(size_t s) {
        // season_at has settled the layout, so fixed offsets are enough: the year up to s + 4, the
        // slash there, and the second year's two digits up to s + 7.
        if (!season_at(chars_, s)) {
            return;
        }
        // 年度 has to be tested before 年, its first character, or "2023/24年度" would end after 年.
        if (cardinal::starts_with(chars_, s + 7, U"年度")) {
            with(F::spans("year", s, s + 4, "年から", s + 5, s + 7, "年度"), [&] { emit(s + 9); });
        } else if (char_at(chars_, s + 7) == U'年') {
            with(F::spans("year", s, s + 4, "年から", s + 5, s + 7, "年"), [&] { emit(s + 8); });
        } else {
            // 年 is spoken here though it is not written, so the span still ends with the digits.
            with(F::spans("year", s, s + 4, "年から", s + 5, s + 7, "年"), [&] { emit(s + 7); });
        }
    }

    // A month and a day over a slash ("4/1" 四月一日) where no fraction is meant: a shape no
    // fraction takes, a day of the week after it, or the other end of a range of days next
    // to it ("1/5〜1/9"). Lighter than a fraction. A time signature is none ("4/4拍子").
    void month_day(size_t s) {
        // One of the three signs is enough: "4/1" passes by its shape, while "1/5" needs a weekday
        // or a range. "4/4拍子" has the shape too, as 4 is not below 4, and is dropped for its 拍.
        const std::optional<MonthDay> md = month_day_at(chars_, s);
        if (!md || !(md->improper() || weekday_follows(md->day_to) || in_range(*md)) ||
            cardinal::starts_with(chars_, md->day_to, U"拍")) {
            return;
        }
        const int64_t weight = weight_;
        weight_ = MONTH_DAY_WEIGHT;
        with(F::span("month", md->month_from, md->month_to, "月"), [&] {
            with(F::span("day", md->day_from, md->day_to, "日"), [&] { emit_week(md->day_to); });
        });
        weight_ = weight;
    }

    // The number is read as written: "90年代" is not filled up to a full year.
    void nendai(size_t s) {
        const size_t e = number_end(chars_, s);
        if (e > s && !is_ascii_digit(char_at(chars_, e)) && cardinal::starts_with(chars_, e, U"年代")) {
            with(F::span("year", s, e, "年代"), [&] { emit(e + 2); });
        }
    }

    // Runs `step` after each era name that matches at s.
    template <class Step> void after_eras(size_t s, Step && step) {
        if (!era_may_start(char_at(chars_, s))) {
            return;
        }
        // Where several names match at s, `step` runs once for each, with that era on the stack as
        // the first field.
        for (const KeyedRow & r : ERA_ROWS()) {
            if (key_matches(chars_, s, r)) {
                with(F::of_text("era", r.value), [&] { step(s + r.key.size()); });
            }
        }
    }

    // An era abbreviation and a number read as its year.
    void abbreviated_era(size_t s) {
        if (!era_may_start(char_at(chars_, s))) {
            return;
        }
        for (const KeyedRow & r : ERA_ABBREV_ROWS()) {
            if (!key_matches(chars_, s, r)) {
                continue;
            }
            const size_t f = s + r.key.size();
            with(F::of_text("era", r.value), [&] {
                const size_t last = number_end(chars_, f);
                // As in year2, each prefix of the digits is reported, but here 年 is spoken
                // although the text has none. With no digit after the abbreviation, last equals f
                // and nothing is reported.
                for (size_t e = f + 1; e <= last; ++e) {
                    with(F::span("year", f, e, "年"), [&] { emit_week(e); });
                }
            });
        }
    }

private:
    // Below the fraction's weight.
    static constexpr int64_t MONTH_DAY_WEIGHT = 950000;

    // Looks no further than the weekday's key; week tests the closing parenthesis when the weekday
    // itself is to be reported.
    bool weekday_follows(size_t a) const {
        size_t i = skip_spaces(a);
        const char32_t open = char_at(chars_, i);
        if (open != '(' && open != U'（') {
            return false;
        }
        i = skip_spaces(i + 1);
        return std::any_of(WEEK_ROWS().begin(), WEEK_ROWS().end(),
                           [&](const KeyedRow & r) { return key_matches(chars_, i, r); });
    }

    // An end of a range of days: the earlier first, in one month or with one end that no
    // fraction reads ("6/28〜7/3"); "1/3〜1/2" and "1/4〜3/4" stay fractions.
    bool in_range(const MonthDay & md) const {
        // A range may run over the new year ("12/28〜1/3").
        const auto range = [](const MonthDay & a, const MonthDay & b) {
            // "1/5〜1/9" passes by its common month and "6/28〜7/3" because 6/28 is improper.
            // "1/4〜3/4" is in order, but its months differ and neither end is improper, so it
            // fails.
            return (a.before(b) || (a.month == 12 && b.month == 1)) &&
                   (a.month == b.month || a.improper() || b.improper());
        };
        // Each end looks at its own neighbours, so "1/5" and "1/9" are both accepted, each when
        // the walk starts at its position.
        if (md.start > 0 && is_range_mark(chars_[md.start - 1])) {
            const std::optional<MonthDay> left = month_day_before(chars_, md.start - 1);
            if (left && range(*left, md)) {
                return true;
            }
        }
        if (is_range_mark(char_at(chars_, md.day_to))) {
            const std::optional<MonthDay> right = month_day_at(chars_, md.day_to + 1);
            if (right && range(md, *right)) {
                return true;
            }
        }
        return false;
    }

    size_t skip_spaces(size_t i) const {
        while (i < chars_.size() && is_date_space(chars_[i])) {
            ++i;
        }
        return i;
    }

    void write(std::string & out) const {
        out += "date { ";
        for (size_t i = 0; i < stack_.size(); ++i) {
            const F & f = stack_[i];
            if (i > 0) {
                out += ' ';
            }
            out.append(f.key).append(": \"");
            if (f.kind == F::Kind::SPAN) {
                cardinal::spell_into(chars_.substr(f.from, f.to - f.from), out);
            } else if (f.kind == F::Kind::SPANS) {
                cardinal::spell_into(chars_.substr(f.from, f.to - f.from), out);
                out.append(f.middle);
                cardinal::spell_into(chars_.substr(f.from2, f.to2 - f.from2), out);
            } else {
                // Single texts come this way too: their `middle` and `second` are empty and add
                // nothing.
                out.append(f.text).append(f.middle).append(f.second);
            }
            out.append(f.suffix).append("\"");
        }
        out += " }";
    }

    std::vector<F> &    stack_;
    std::u32string_view chars_;
    S &                 sink_;
    size_t              start_;
    int64_t             weight_;
};

}  // namespace

// The number of rows is the range check: small_number reports a number only when its row exists,
// so 13 is not taken as a month.
const text::Table & MONTH() {
    static const text::Table table = cardinal::numbers_table(12);
    return table;
}

// Its 31 rows limit the day in dates with separators; day_alone and month_day work from the digits
// instead.
const text::Table & DAY() {
    static const text::Table table = cardinal::numbers_table(31);
    return table;
}

bool season_at(std::u32string_view chars, size_t s) {
    if ((s > 0 && is_ascii_digit(chars[s - 1])) || char_at(chars, s) == '0' || number_end(chars, s) != s + 4 ||
        char_at(chars, s + 4) != '/' || !is_ascii_digit(char_at(chars, s + 5)) ||
        !is_ascii_digit(char_at(chars, s + 6)) || is_ascii_digit(char_at(chars, s + 7))) {
        return false;
    }
    // The next year's digits, other than "00" (1999/00).
    const auto digit = [&](size_t i) { return static_cast<int>(chars[i] - '0'); };
    const int next = digit(s + 5) * 10 + digit(s + 6);
    // "2023/24" passes, as 23 + 1 = 24. So does "2011/12", which is why basic_years does not offer
    // that one as a December.
    return next != 0 && digit(s + 2) * 10 + digit(s + 3) + 1 == next;
}

// spans asks this before any work, so it must admit the first character of each shape: digits, the
// parts of a month, the spaces and parentheses before a weekday, and the eras. A new shape that
// starts otherwise has to be added here, or it is not tried.
bool can_start(char32_t ch) {
    return is_ascii_digit(ch) || ch == ' ' || ch == '(' || ch == 0xA0 || ch == U'上' || ch == U'下' ||
           ch == U'中' || ch == 0x202F || ch == U'（' ||
           std::binary_search(ERA_FIRST().begin(), ERA_FIRST().end(), ch);
}

template <class S> void Date::spans(std::u32string_view chars, size_t p, S & sink) const {
    if (p >= chars.size() || !can_start(chars[p])) {
        return;
    }
    std::vector<F> stack;
    // The storage is taken out of STACK for the length of the call, so a nested call on the same
    // thread would find an empty vector and not this walk's fields. An exception loses only the
    // kept storage, not the state of STACK.
    stack.swap(STACK);
    stack.clear();
    Walk<S> walk(stack, chars, sink, p, weight);
    auto emit_week = [&](size_t a) { walk.emit_week(a); };
    // The order of these calls is the order in which the sink receives the dates, which the header
    // promises to be fixed. Moving one changes that order for each sink.
    walk.basic_years(p, false);
    walk.after_eras(p, [&](size_t e) { walk.basic_years(e, true); });
    walk.year_individual(p, emit_week);
    walk.month_individual(p, emit_week);
    walk.day_alone(p);
    walk.weekdays(p);
    walk.year2(p);
    walk.after_eras(p, [&](size_t e) { walk.year2(e); });
    walk.abbreviated_era(p);
    // The year alone has been reported above, so this adds only the longer forms: for "2024年5月3日"
    // first the year and month, then the same with the day.
    walk.year_individual(p, [&](size_t q) {
        walk.month_individual(q, [&](size_t r) {
            walk.emit_week(r);
            walk.day_alone(r);
        });
    });
    // Nothing is reported for the month alone, which its own call above has done.
    walk.month_individual(p, [&](size_t q) { walk.day_alone(q); });
    walk.nendai(p);
    walk.season(p);
    walk.month_day(p);
    walk.after_eras(p, [&](size_t e) { walk.nendai(e); });
    STACK.swap(stack);
}

// The template's body is in this file, so it links only for the sinks named here; another sink
// type needs its own line.
template void Date::spans<Spans>(std::u32string_view, size_t, Spans &) const;
template void Date::spans<Nth>(std::u32string_view, size_t, Nth &) const;

}  // namespace talvex_textnorm::lang::ja::taggers::date
