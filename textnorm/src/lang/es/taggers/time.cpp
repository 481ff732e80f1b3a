/*
 * Finds clock times and hour-and-minute durations written with digits and gives a sink one tagged
 * reading for each way the text can be cut. Time::run() first turns away starts that cannot be a
 * time. collect() then gathers readings with a colon or full stop, with "h" and units, and with an
 * a.m. or p.m. suffix. All of them pass through zone_opt(), which lists the reading itself and its
 * variants with a time zone and offset. When the sink collects, the readings also go into a stash
 * held per thread, from which recall() writes the tag later, until reset_stash() empties it.
 */
#include "time.h"

#include "cardinal.h"
#include "range.h"

#include "../../common.h"

#include <array>

namespace talvex_textnorm::lang::es::taggers::time {

namespace {

// run() adds this to each reading at the end; until then a reading's weight holds only the costs
// of its words and table rows.
constexpr int64_t BASE_WEIGHT = 1090000;

using Word = std::optional<cardinal::Reading>;

// Number words, indexed by value. minutes[0] stays empty, so a lookup there must be tested or its
// index kept from 1 to 59; hours go up to 24.
struct Words {
    std::array<Word, 25> hours;    // feminine: "una", "veintiuna"
    std::array<Word, 60> minutes;  // as the cardinal reads them; also the seconds
    std::array<Word, 10> digits;   // "uno" for one
};

// The search goes on after the inserted text, so a replacement that contains the pattern ("un" to
// "una") is not replaced again and the loop ends.
void replace_all(std::string & s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

// Built once, on first use, and never changed, so pointers and views to its words stay valid for
// as long as readings are kept.
const Words & WORDS() {
    static const Words W = [] {
        Words w;
        for (unsigned n = 0; n < 60; ++n) {
            const Word r = cardinal::number(std::to_string(n));
            if (n < 25 && r) {
                cardinal::Reading h = *r;
                // The order of the three passes matters. An accented ending becomes "una" in the
                // first, the second finds "un" inside it and makes "unaa", and the third brings
                // that back to "una". A plain "un" is changed by the second pass alone.
                replace_all(h.words, "\xC3\xBAn", "una");
                replace_all(h.words, "un", "una");
                replace_all(h.words, "unaa", "una");
                w.hours[n] = h;
            }
            // Zero gets no minute word: clock_numbers() reports "00" with a null word instead, so
            // 8:00 is read as the hour alone.
            if (n > 0) {
                w.minutes[n] = r;
            }
            if (n < 10 && r) {
                cardinal::Reading d = *r;
                // The same three passes as for the hours, with "uno" as the result, for the single
                // digit of a zone offset such as "+1".
                replace_all(d.words, "\xC3\xBAn", "uno");
                replace_all(d.words, "un", "uno");
                replace_all(d.words, "unoo", "uno");
                w.digits[n] = d;
            }
        }
        return w;
    }();
    return W;
}

// In this table and the next, a row's value is the text that goes into the tag and its weight is
// added to the reading's.
const text::Table & SUFFIX() {
    static const text::Table TABLE = common::embedded_table("es-time-suffix.tsv");
    return TABLE;
}

const text::Table & TIME_ZONES() {
    static const text::Table TABLE = common::embedded_table("es-time-zones.tsv");
    return TABLE;
}

// Readings of collecting runs, keyed by start, end, weight and local id. One per thread, so
// recall() finds only what run() stored on the same thread.
thread_local Stash<T>       STASH;
// The list that run() fills, kept between calls so that its memory is used again.
thread_local std::vector<T> SCRATCH;

bool is_space(char32_t c) {
    return text::is_lattice_space(c);
}

bool digit_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && cardinal::is_digit(chars[i]);
}

bool char_at(std::u32string_view chars, size_t i, char32_t c) {
    return i < chars.size() && chars[i] == c;
}

// Needs a digit at `i`; callers test digit_at() first, as neither the bounds nor the character are
// checked here.
unsigned value_at(std::u32string_view chars, size_t i) {
    return static_cast<unsigned>(chars[i] - '0');
}

// The first position at or after `p` that is not white space (or the end).
size_t skip_space(std::u32string_view chars, size_t p) {
    while (p < chars.size() && is_space(chars[p])) {
        ++p;
    }
    return p;
}

// The start is clamped because substr() throws when it lies past the end. A remainder shorter than
// `s` simply compares unequal.
bool text_at(std::u32string_view chars, size_t i, std::u32string_view s) {
    return chars.substr(std::min(i, chars.size()), s.size()) == s;
}

// A minute or second number after a separator at `at`: "00" (no word), one digit 1 to 9,
// or two digits 1 to 59, in that order. `each` gets (end, word or null, cost).
template <class Each> void clock_numbers(std::u32string_view chars, size_t at, Each && each) {
    const Words & w = WORDS();
    if (char_at(chars, at, '0') && char_at(chars, at + 1, '0')) {
        each(at + 2, static_cast<const std::string *>(nullptr), int64_t{0});
    }
    if (digit_at(chars, at) && chars[at] != '0' && w.minutes[value_at(chars, at)]) {
        const cardinal::Reading & r = *w.minutes[value_at(chars, at)];
        each(at + 1, &r.words, r.cost);
    }
    if (digit_at(chars, at) && digit_at(chars, at + 1)) {
        const unsigned v = value_at(chars, at) * 10 + value_at(chars, at + 1);
        if (v >= 1 && v <= 59 && w.minutes[v]) {
            each(at + 2, &w.minutes[v]->words, w.minutes[v]->cost);
        }
    }
}

// Null, the word of "00", becomes an empty optional, for which tag() writes no field. Nothing is
// copied: the view points into WORDS().
std::optional<std::string_view> view(const std::string * s) {
    return s != nullptr ? std::optional<std::string_view>(*s) : std::nullopt;
}

// Whether "la " or "las " comes right before `s`: a clock time written with a full stop
// follows it ("a las 14.30"); "versión 2.10" is no time.
bool after_clock_article(std::u32string_view chars, size_t s) {
    for (std::u32string_view article : {std::u32string_view(U"la "), std::u32string_view(U"las ")}) {
        // The article must start a word, so the "la " at the end of "hola 2.10" does not count.
        // `a` is 0 when there is no room for the article, and the size test then rejects it.
        const size_t a = s >= article.size() ? s - article.size() : 0;
        if (s >= article.size() && (a == 0 || !common::is_alphanumeric(chars[a - 1])) &&
            (chars.substr(a, article.size()) == article ||
             (chars[a] == 'L' && chars.substr(a + 1, article.size() - 1) == article.substr(1)))) {
            return true;
        }
    }
    return false;
}

// The end of a time written with a full stop at `s`, one or two digits of an hour and two of
// the minutes ("8.30", "16.30"), or npos.
size_t dotted_clock_end(std::u32string_view chars, size_t s) {
    size_t e = s;
    unsigned hour = 0;
    while (e - s < 2 && digit_at(chars, e)) {
        hour = hour * 10 + value_at(chars, e++);
    }
    // The minutes must be exactly two digits from 00 to 59 and not go on as a longer number:
    // "2.100", "8.30.15" and "8.30,5" all fail. For "16.30" at 0 the hour ends at 2 and the result
    // is 5.
    if (e == s || hour > 23 || !char_at(chars, e, '.') || !digit_at(chars, e + 1) || chars[e + 1] > '5' ||
        !digit_at(chars, e + 2) || digit_at(chars, e + 3) ||
        ((char_at(chars, e + 3, '.') || char_at(chars, e + 3, ',')) && digit_at(chars, e + 4))) {
        return std::u32string_view::npos;
    }
    return e + 3;
}

// The start of a time written with a full stop that ends at `end`, or npos.
size_t dotted_clock_before(std::u32string_view chars, size_t end) {
    // The shortest form is four characters ("8.30") and the longest five ("16.30"). For "16.30"
    // the first try starts at "6.30" and is refused because a digit stands before it; the second
    // finds the whole time.
    for (size_t k = 4; k <= 5 && k <= end; ++k) {
        const size_t s = end - k;
        if ((s == 0 || !common::is_alphanumeric(chars[s - 1])) && dotted_clock_end(chars, s) == end) {
            return s;
        }
    }
    return std::u32string_view::npos;
}

bool is_dash(std::u32string_view chars, size_t i) {
    return char_at(chars, i, '-') || char_at(chars, i, 0x2013);
}

// Whether a time written with a full stop at `s` pairs with another by a dash or " a ", an
// "h" follows it, its hour has a leading zero or a word of a timetable stands before it:
// "8.30–16.30", "de 8.30 a 16.30", "16.30 h", "07.45", "salida 7.45".
bool paired_dotted_clock(std::u32string_view chars, size_t s) {
    constexpr size_t NONE = std::u32string_view::npos;
    constexpr std::u32string_view TO = U" a ";
    static constexpr std::u32string_view TIMETABLE[] = {U"salida",  U"Salida",  U"llegada",  U"Llegada",
                                                        U"salida:", U"Salida:", U"llegada:", U"Llegada:"};
    const size_t e = dotted_clock_end(chars, s);
    if (e == NONE) {
        return false;
    }
    // The length test asks for a two-digit hour, so "07.45" counts as a time by itself and "0.45"
    // does not.
    if ((chars[s] == '0' && e == s + 5) || common::any_word_before(chars, s, TIMETABLE)) {
        return true;
    }
    const size_t h = skip_space(chars, e);
    // Both directions are tested, so that in "8.30-16.30" the first time is accepted through the
    // one after it and the second through the one before it.
    return (is_dash(chars, e) && dotted_clock_end(chars, e + 1) != NONE) ||
           (text_at(chars, e, TO) && dotted_clock_end(chars, e + TO.size()) != NONE) ||
           (s > 0 && is_dash(chars, s - 1) && dotted_clock_before(chars, s - 1) != NONE) ||
           (s >= TO.size() && text_at(chars, s - TO.size(), TO) && dotted_clock_before(chars, s - TO.size()) != NONE) ||
           (char_at(chars, h, 'h') && (h + 1 == chars.size() || !common::is_alphanumeric(chars[h + 1])));
}

// The colon readings of hours from `low` to `high` at `s`; with `suffix` only those
// followed by an a.m. or p.m. suffix. A full stop for the colon needs a suffix, a clock
// article before or another such time beside it.
void num(std::u32string_view chars, size_t s, unsigned low, unsigned high, bool suffix, std::vector<T> & out) {
    const Words & w = WORDS();
    for (size_t k = 1; k <= 2; ++k) {
        if (!digit_at(chars, s + k - 1)) {
            break;
        }
        const unsigned h = k == 1 ? value_at(chars, s) : value_at(chars, s) * 10 + value_at(chars, s + 1);
        const size_t e = s + k;
        // With `suffix` a full stop passes without further support here, because the loop below
        // records nothing unless a suffix follows.
        if (h < low || h > high || !w.hours[h] || e >= chars.size() || (chars[e] != ':' && chars[e] != '.') ||
            (chars[e] == '.' && !suffix && !after_clock_article(chars, s) && !paired_dotted_clock(chars, s))) {
            continue;
        }
        const cardinal::Reading & hour = *w.hours[h];
        // Readings are gathered here first, with and without seconds, so that zones, "h" and
        // suffixes are tried on each of them. It also keeps them apart from `out`, which
        // zone_opt() extends while it still reads its argument.
        std::vector<T> recorded;
        clock_numbers(chars, e + 1, [&](size_t t, const std::string * minutes, int64_t cost) {
            // "3:1" is a score or a ratio.
            if (chars[e] == ':' && t == e + 2 && !digit_at(chars, t) && !char_at(chars, t, ':')) {
                return;
            }
            const T base{hour.words, t, cost + hour.cost, view(minutes), std::nullopt, std::nullopt, std::nullopt};
            recorded.push_back(base);
            // A separator counts only if some character follows it, so the full stop that ends the
            // text after "8:30" starts no seconds.
            if (t + 1 < chars.size() && (chars[t] == ':' || chars[t] == '.')) {
                clock_numbers(chars, t + 1, [&](size_t u, const std::string * seconds, int64_t second_cost) {
                    T with = base;
                    with.end = u;
                    with.seconds = view(seconds);
                    with.weight += second_cost;
                    recorded.push_back(with);
                });
            }
        });
        for (const T & r : recorded) {
            // With `suffix` the bare reading is left out: for a colon the first pass has already
            // listed it, and for a full stop it may lack the support it needs.
            if (!suffix) {
                zone_opt(chars, r, out);
            }
            const size_t last = skip_space(chars, r.end);
            // Tries the place right after the reading and each one through the blanks that follow.
            // Without blanks `last` equals the end and there is one try.
            for (size_t j = r.end; j <= last && j < chars.size(); ++j) {
                if (suffix) {
                    for (const text::PrefixMatch & m : SUFFIX().prefix_matches(chars, j)) {
                        T with = r;
                        with.suffix = m.row->value;
                        with.end = m.end;
                        with.weight += m.row->weight;
                        zone_opt(chars, with, out);
                    }
                } else if (chars[j] == 'h') {
                    T with = r;
                    with.end = j + 1;
                    // "15:00 h" has neither minute nor second words, so the "h" is spoken as
                    // "horas"; in "15:30 h" it is consumed without a word.
                    with.said_hours = !r.minutes && !r.seconds;
                    zone_opt(chars, with, out);
                }
            }
        }
    }
}

// Seconds after a minute unit ending at `k`, each closed by "seg" or "s".
void unit_seconds(std::u32string_view chars, const T & minute, std::vector<T> & out) {
    const size_t last = skip_space(chars, minute.end);
    for (size_t c = minute.end; c <= last && c < chars.size(); ++c) {
        clock_numbers(chars, c, [&](size_t z, const std::string * seconds, int64_t cost) {
            const size_t y = skip_space(chars, z);
            for (size_t x = z; x <= y && x < chars.size(); ++x) {
                if (chars[x] != 's') {
                    continue;
                }
                T with = minute;
                with.seconds = view(seconds);
                with.weight += cost;
                if (text_at(chars, x, U"seg")) {
                    with.end = x + 3;
                    zone_opt(chars, with, out);
                }
                with.end = x + 1;
                zone_opt(chars, with, out);
            }
        });
    }
}

// "min" or "m" after the minutes at `p`, then optional seconds. After an "h" set apart from
// the hour, "min" makes a duration (2 h 15 min), no clock time; so do minutes set apart from
// the "h" (2h 15m).
void minute_unit_seconds(std::u32string_view chars, size_t p, const cardinal::Reading & hour,
                         const std::string * minutes, int64_t weight, bool h_follows_hour, bool minutes_apart,
                         std::vector<T> & out) {
    const size_t last = skip_space(chars, p);
    for (size_t r = p; r <= last && r < chars.size(); ++r) {
        for (std::u32string_view unit : {std::u32string_view(U"min"), std::u32string_view(U"m")}) {
            if (!text_at(chars, r, unit) || (unit.size() > 1 && !h_follows_hour)) {
                continue;
            }
            // The last value marks a duration: "2h 15m" has "h" glued and the minutes apart, so it
            // is set; in "8h30m" nothing is apart and the reading stays a clock time.
            const T minute{hour.words,   r + unit.size(), weight + hour.cost, view(minutes),
                           std::nullopt, std::nullopt,    std::nullopt,       h_follows_hour && minutes_apart};
            zone_opt(chars, minute, out);
            unit_seconds(chars, minute, out);
        }
    }
}

// The hour values of one and of two digits at `pos`, at most `high`, with their words.
template <class Each> void hours_at(std::u32string_view chars, size_t pos, unsigned high, Each && each) {
    const Words & w = WORDS();
    for (size_t k = 1; k <= 2 && digit_at(chars, pos + k - 1); ++k) {
        const unsigned h = k == 1 ? value_at(chars, pos) : value_at(chars, pos) * 10 + value_at(chars, pos + 1);
        if (h <= high && w.hours[h]) {
            each(pos + k, h, *w.hours[h]);
        }
    }
}

// A cheap test made before any list is built. A colon that belongs to a verse, a ratio or a scale
// is turned away here, while the range tagger uses the same tests to read or refuse it.
bool passes_start_filter(std::u32string_view chars, size_t pos) {
    if (!digit_at(chars, pos) || after_bible_book(chars, pos) || named_ratio(chars, pos) ||
        (pos + 1 < chars.size() && range::scale_colon(chars, pos + 1))) {
        return false;
    }
    size_t e = pos + 1;
    if (digit_at(chars, e)) {
        ++e;
    }
    // An hour has at most two digits and something must follow it, so "2026" and a number at the
    // end of the text stop here.
    if (e >= chars.size() || digit_at(chars, e)) {
        return false;
    }
    // These are the characters that may touch the hour. A suffix in the table that is glued to the
    // hour is found only if it starts with one of them.
    return is_space(chars[e]) || std::u32string_view(U".:APahp").find(chars[e]) != std::u32string_view::npos;
}

void collect(std::u32string_view chars, size_t pos, std::vector<T> & out) {
    num(chars, pos, 0, 24, false, out);
    num(chars, pos, 1, 12, true, out);
    hours_at(chars, pos, 24, [&](size_t p, unsigned, const cardinal::Reading & hour) {
        const size_t last = skip_space(chars, p);
        for (size_t u = p; u <= last && u < chars.size(); ++u) {
            if (chars[u] != 'h') {
                continue;
            }
            const size_t l = skip_space(chars, u + 1);
            // `u` is the place of the "h" and `l` that of the first character after its blanks. u
            // == p tells that "h" touches the hour, l > u + 1 that the minutes stand apart from
            // it.
            clock_numbers(chars, l, [&](size_t end, const std::string * minutes, int64_t cost) {
                minute_unit_seconds(chars, end, hour, minutes, cost, u == p, l > u + 1, out);
                // Minutes glued to a glued "h" need no unit: 8h30.
                if (u == p && l == u + 1 && !common::is_alphanumeric(common::char_at(chars, end))) {
                    zone_opt(
                        chars,
                        T{hour.words, end, cost + hour.cost, view(minutes), std::nullopt, std::nullopt, std::nullopt},
                        out);
                }
            });
        }
    });
    hours_at(chars, pos, 24, [&](size_t p, unsigned, const cardinal::Reading & hour) {
        const size_t last = skip_space(chars, p);
        for (size_t j = p; j <= last && j < chars.size(); ++j) {
            // Only the letter itself is looked at; whether the word ends after it is judged in
            // run(), by the boundary test at the reading's end.
            if (chars[j] == 'h') {
                T with{hour.words, j + 1, hour.cost, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
                with.said_hours = true;
                zone_opt(chars, with, out);
            }
        }
    });
    // A bare hour before a suffix may not start with zero. This has to come after the other forms,
    // which do take "08:30" and "08 h".
    if (chars[pos] == '0') {
        return;
    }
    hours_at(chars, pos, 12, [&](size_t p, unsigned h, const cardinal::Reading & hour) {
        if (h == 0) {
            return;
        }
        const size_t last = skip_space(chars, p);
        for (size_t j = p; j <= last && j < chars.size(); ++j) {
            for (const text::PrefixMatch & m : SUFFIX().prefix_matches(chars, j)) {
                zone_opt(chars,
                         T{hour.words, m.end, hour.cost + m.row->weight, std::nullopt, std::nullopt, m.row->value,
                           std::nullopt},
                         out);
            }
        }
    });
}

}  // namespace

// The range tagger asks the same question to read the colon as "a". Both must agree, since the
// start filter refuses a clock time wherever this holds.
bool named_ratio(std::u32string_view chars, size_t pos) {
    return common::named_ratio(chars, pos, {U"dilu", U"proporci", U"escala", U"relaci", U"mezcl", U"ratio"},
                               {U"de", U"a", U"en"})
        .has_value();
}

// Whether a book of the Bible stands before `pos` and one space: "Juan 3:16" is a chapter and
// a verse, no clock time.
bool after_bible_book(std::u32string_view chars, size_t pos) {
    static const text::Table BOOKS = common::embedded_table("es-bible-books.tsv");
    if (pos < 2 || chars[pos - 1] != ' ') {
        return false;
    }
    size_t b = pos - 1;
    while (b > 0 && common::is_alphabetic(chars[b - 1])) {
        --b;
    }
    return !BOOKS.exact(text::encode_utf8(chars.substr(b, pos - 1 - b))).empty();
}

// Adds `reading` itself, then each zone that matches after it, then each offset of that zone.
// `reading` must not be an element of `list`, because push_back() may move the storage and it is
// read again afterwards.
void zone_opt(std::u32string_view chars, const T & reading, std::vector<T> & list) {
    list.push_back(reading);
    const Words & w = WORDS();
    const size_t last = skip_space(chars, reading.end);
    for (size_t j = reading.end; j <= last && j < chars.size(); ++j) {
        for (const text::PrefixMatch & m : TIME_ZONES().prefix_matches(chars, j)) {
            const size_t i = m.end;
            T zoned = reading;
            // An empty sign marks a zone without an offset; tag() then writes the name alone.
            zoned.zone = Zone{m.row->value, {}, {}, {}};
            zoned.end = i;
            zoned.weight += m.row->weight;
            list.push_back(zoned);
            // One plain space is allowed before the sign and one after it, so "UTC+2" and "UTC +
            // 2" lead to the same digit.
            const size_t s = char_at(chars, i, ' ') ? i + 1 : i;
            const std::string_view sign = char_at(chars, s, '+') ? "m\xC3\xA1s" : char_at(chars, s, '-') ? "menos" : "";
            if (sign.empty()) {
                continue;
            }
            const size_t t = char_at(chars, s + 1, ' ') ? s + 2 : s + 1;
            if (digit_at(chars, t) && w.digits[value_at(chars, t)]) {
                const cardinal::Reading & d = *w.digits[value_at(chars, t)];
                T offset = zoned;
                offset.zone->sign = sign;
                offset.zone->hour = d.words;
                offset.end = t + 1;
                offset.weight += d.cost;
                list.push_back(offset);
            }
            // In "+5:30" the hour ends before the colon, and the minutes are listed as 3 and as
            // 30, each with its own end. The first comes from the one-digit case and is the
            // shorter reading.
            hours_at(chars, t, 24, [&](size_t after, unsigned, const cardinal::Reading & hour) {
                if (!char_at(chars, after, ':') && !char_at(chars, after, '.')) {
                    return;
                }
                const auto add = [&](size_t end, const cardinal::Reading & minutes) {
                    T offset = zoned;
                    offset.zone->sign = sign;
                    offset.zone->hour = hour.words;
                    offset.zone->minutes = minutes.words;
                    offset.end = end;
                    offset.weight += hour.cost + minutes.cost;
                    list.push_back(offset);
                };
                // The tests on the digits keep the index from 1 to 9 here and from 1 to 59 below,
                // as the entry for zero is empty and must not be dereferenced.
                if (digit_at(chars, after + 1) && chars[after + 1] != '0') {
                    add(after + 2, *w.minutes[value_at(chars, after + 1)]);
                }
                if (digit_at(chars, after + 1) && digit_at(chars, after + 2)) {
                    const unsigned v = value_at(chars, after + 1) * 10 + value_at(chars, after + 2);
                    if (v >= 1 && v <= 59) {
                        add(after + 3, *w.minutes[v]);
                    }
                }
            });
        }
    }
}

// Writes the fields in spoken order and leaves out those without a value. run() and recall() share
// it, so a stored reading gives the same text as one written at once.
std::string tag(const T & r) {
    std::string out = "time { ";
    common::field(out, "hours", r.hours);
    if (r.duration || r.said_hours) {
        out += ' ';
        // A duration wins over "horas" when both flags are set, as the feature is written once.
        common::field(out, "morphosyntactic_features", r.duration ? "duración" : "horas");
    }
    const auto optional_field = [&](std::string_view name, const std::optional<std::string_view> & value) {
        if (value) {
            out += ' ';
            common::field(out, name, *value);
        }
    };
    optional_field("minutes", r.minutes);
    optional_field("seconds", r.seconds);
    optional_field("suffix", r.suffix);
    if (r.zone) {
        std::string zone(r.zone->name);
        // Name, sign, hour and minutes share one field, parted by blanks; the hour is written only
        // with a sign, and the minutes only with an hour.
        if (!r.zone->sign.empty()) {
            zone.append(" ").append(r.zone->sign).append(" ").append(r.zone->hour);
            if (!r.zone->minutes.empty()) {
                zone.append(" ").append(r.zone->minutes);
            }
        }
        out += ' ';
        common::field(out, "zone", zone);
    }
    out += " preserve_order: true }";
    return out;
}

// Empties the stash of the calling thread alone; readings stored before this can no longer be
// recalled there.
void reset_stash() {
    STASH.clear();
}

void Time::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    if (!passes_start_filter(chars, pos)) {
        return;
    }
    // The list is moved out for the length of the call and put back at the end. The early return
    // above comes before the move, so the memory is not lost there.
    std::vector<T> list = std::move(SCRATCH);
    list.clear();
    collect(chars, pos, list);
    for (const T & r : list) {
        // The collectors also list readings that stop inside a number or a word, such as 8:3 in
        // "8:30", and leave it to this test to drop them.
        if (r.end < chars.size() && !is_boundary(chars[r.end])) {
            continue;
        }
        const int64_t weight = r.weight + BASE_WEIGHT;
        if (sink.collects()) {
            // The weight and the id stored must be the ones pushed below, base weight included,
            // since recall() looks the reading up by them.
            STASH.add(pos, r.end, weight, 0, r);
        }
        sink.push(r.end, weight, 0, [&](std::string & out) { out += tag(r); });
    }
    SCRATCH = std::move(list);
}

// Works from the stash without reading the text again, and gives nothing when no reading with this
// start, end, weight and id was stored on this thread.
std::optional<std::string> Time::recall(std::u32string_view, size_t start, size_t end, int64_t weight,
                                        int32_t local_id) const {
    if (const T * r = STASH.find(start, end, weight, local_id)) {
        return tag(*r);
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::es::taggers::time
