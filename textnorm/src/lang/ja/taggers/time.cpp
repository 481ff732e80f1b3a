/*
 * Finds the times that can start at one position of a Japanese text and reports each reading to a
 * sink as a candidate with an end, a weight and a callback that writes its tag text. Time::spans
 * looks at the first character and at what follows the digit run, then has a Reader try
 * unit-marked times, clock times, race times and durations. Fields found one by one travel as Part
 * values and are spelled out inside the callback. Whether a candidate exists is settled before
 * that callback, so a sink that ignores it and a sink that runs it see the same pushes in the same
 * order.
 */
#include "time.h"

#include "cardinal.h"
#include "decimal.h"
#include "keyed.h"
#include "punctuation.h"
#include "sink.h"

#include "../../common.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace talvex_textnorm::lang::ja::taggers::time {

namespace {

using cardinal::char_at;
using cardinal::is_ascii_digit;
using cardinal::number_end;

// Hours past midnight count on from 24, as late opening hours and programmes are written
// ("10:00〜26:00", "25:30").
const text::Table & HOUR() {
    static const text::Table table = cardinal::numbers_table(29);
    return table;
}

const text::Table & MINUTE() {
    static const text::Table table = cardinal::numbers_table(60);
    return table;
}

const text::Table & SECOND() {
    // Seconds share the minutes' table, so a change to its range changes both.
    return MINUTE();
}

const text::Table & DIVISION() {
    // The static table outlives every reader, which matters because its values are passed on as
    // string views.
    static const text::Table table = common::embedded_table("ja-division.tsv");
    return table;
}

// One field of the time being read.
struct Part {
    // WHOLE and DECIMAL are spelled from the ranges below, which index the reader's characters.
    // TEXT uses `text`, a reading already in words; it is empty for 半, where the unit carries the
    // whole reading.
    enum class Kind : uint8_t { WHOLE, DECIMAL, TEXT };
    Kind             kind = Kind::TEXT;
    size_t           whole_from = 0;
    size_t           whole_to = 0;
    size_t           fraction_from = 0;
    size_t           fraction_to = 0;
    // These views own nothing, so they must refer to literals or to text that outlives the part.
    std::string_view text;
    std::string_view key;
    std::string_view unit;
    std::string_view extra;
    // One past the last character covered, where the next part is looked for.
    size_t           end = 0;

    // Returns a changed copy, so the plain part can still be offered beside the longer one.
    // Passing the old unit with a new end makes the part cover characters that are not spoken.
    Part with_unit(std::string_view u, size_t e) const {
        Part p = *this;
        p.unit = u;
        p.end = e;
        return p;
    }
    Part with_extra(std::string_view x, size_t e) const {
        Part p = *this;
        p.extra = x;
        p.end = e;
        return p;
    }
};

Part text_part(std::string_view key, std::string_view text, std::string_view unit, size_t end) {
    Part p;
    p.text = text;
    p.key = key;
    p.unit = unit;
    p.end = end;
    return p;
}

// A number at s followed by the unit character: whole or with a decimal point.
std::optional<Part> number(std::u32string_view chars, size_t s, char32_t unit, std::string_view key,
                           std::string_view unit_text) {
    // Two digits led by a zero, as a timetable prints them, read as one ("05分" 五分).
    const size_t from = char_at(chars, s) == '0' && cardinal::is_ascii_digit(char_at(chars, s + 1)) &&
                                !cardinal::is_ascii_digit(char_at(chars, s + 2))
                            ? s + 1
                            : s;
    // Just one zero is skipped: "05分" is read from the 5, while "005分" and "0.5秒" are read from
    // their first character.
    const size_t w = number_end(chars, from);
    if (w == from) {
        return std::nullopt;
    }
    Part p;
    p.key = key;
    p.unit = unit_text;
    p.whole_from = from;
    p.whole_to = w;
    if (char_at(chars, w) == unit) {
        p.kind = Part::Kind::WHOLE;
        p.end = w + 1;
        return p;
    }
    // A point needs a digit behind it and the unit directly after the fraction. In "9.58秒" read
    // from 0, w is 1, the fraction covers 2 to 4 and the part ends at 5.
    if (char_at(chars, w) != '.' || !is_ascii_digit(char_at(chars, w + 1))) {
        return std::nullopt;
    }
    const size_t f = number_end(chars, w + 1);
    if (char_at(chars, f) != unit) {
        return std::nullopt;
    }
    p.kind = Part::Kind::DECIMAL;
    p.fraction_from = w + 1;
    p.fraction_to = f;
    p.end = f + 1;
    return p;
}

// Tries the forms of a time at a given position and pushes a candidate for each that fits. It
// holds references to the Time and the sink, so it must not outlive the call that made it.
template <class S> class Reader {
public:
    Reader(const Time & time, std::u32string_view chars, S & sink) : time_(time), chars_(chars), sink_(sink) {}

    // Times marked by unit characters. `word` is the time-of-day word already consumed before s,
    // or empty; the hour, minute and second branches are independent, so a time may also begin
    // with its minutes or seconds.
    void individual(size_t s, std::string_view word) {
        if (std::optional<Part> h = number(chars_, s, U'時', "hours", "時")) {
            after_hours(*h, word);
            const char32_t next = char_at(chars_, h->end);
            if (next == U'頃') {
                // The longer unit restarts the search one character later, so "2時間30分" finds its
                // minutes after 間.
                after_hours(h->with_unit("時頃", h->end + 1), word);
            } else if (next == U'間') {
                after_hours(h->with_unit("時間", h->end + 1), word);
            }
        }
        const auto after_minutes = [&](const Part & m) { push(word, {m}); };
        if (std::optional<Part> m = number(chars_, s, U'分', "minutes", "分")) {
            minutes(*m, after_minutes);
        }
        if (std::optional<Part> sec = number(chars_, s, U'秒', "seconds", "秒")) {
            push(word, {*sec});
        }
        if (char_at(chars_, s) == U'半') {
            minutes(text_part("minutes", "", "半", s + 1), after_minutes);
        }
    }

    // e is the position just past the hour and `hour` its reading. Without a colon at e nothing is
    // reported, so callers may pass an end that turns out to be no clock time.
    void clock(size_t e, std::string_view hour) {
        if (char_at(chars_, e) != ':') {
            return;
        }
        const Part h = text_part("hours", hour, "時", e);
        // Clock minutes and seconds have two digits, and a clock time is not followed by a
        // decimal point: "2:1" is a score, "1:23.45" a race time.
        auto minute = [&](size_t f, std::string_view reading) {
            // The distance from the colon enforces two digits: in "2:1" e is 1 and f is 3, not the
            // 4 required.
            if (f != e + 3 || !clock_ends(f) || punctuation::mix_follows(chars_, f)) {
                return;
            }
            const Part m = text_part("minutes", reading, "分", f);
            push({}, {h, m});
            if (char_at(chars_, f) != ':') {
                return;
            }
            auto second = [&](size_t g, std::string_view r) {
                if (g == f + 3 && clock_ends(g)) {
                    push({}, {h, m, text_part("seconds", r, "秒", g)});
                }
            };
            if (double_zero(f + 1) && clock_ends(f + 3)) {
                // Seconds of "00" are covered but not spoken: for "10:30:00" the minutes part has
                // its end moved from 5 to 8 and no seconds field is added.
                push({}, {h, m.with_unit("分", f + 3)});
            }
            cardinal::small_number(chars_, f + 1, SECOND(), second);
            if (char_at(chars_, f + 1) == '0') {
                cardinal::small_number(chars_, f + 2, SECOND(), second);
            }
        };
        cardinal::small_number(chars_, e + 1, MINUTE(), minute);
        // A minute led by a zero is looked up from its second digit. In "10:05" the lookup starts
        // at 4 and ends at 5, which still meets the two-digit test on f.
        if (char_at(chars_, e + 1) == '0') {
            cardinal::small_number(chars_, e + 2, MINUTE(), minute);
        }
        // On the hour: "10:00" and "10:00:00" are read "十時".
        if (double_zero(e + 1) && clock_ends(e + 3)) {
            push({}, {h.with_unit("時", e + 3)});
            // The shorter candidate ending after the minutes stays on offer; this one also covers
            // the seconds.
            if (char_at(chars_, e + 3) == ':' && double_zero(e + 4) && clock_ends(e + 6)) {
                push({}, {h.with_unit("時", e + 6)});
            }
        }
    }

    // Minutes and seconds in primes, as a race time is written: "3'45"" 三分四十五秒; after a
    // degree sign they are an angle's.
    void primes(size_t s) {
        const size_t minutes_end = cardinal::digit_run_end(chars_, s);
        const size_t sec = minutes_end + 1;
        // The order of these tests matters: chars_[sec] is indexed only after char_at has shown a
        // digit there. A first digit of at most 5 keeps the seconds below 60, and minutes of two
        // digits may not start with a zero.
        if (minutes_end - s > 2 || (s > 0 && chars_[s - 1] == U'°') || (chars_[s] == '0' && minutes_end - s > 1) ||
            !text::among(U"'′", char_at(chars_, minutes_end)) || !is_ascii_digit(char_at(chars_, sec)) ||
            chars_[sec] > '5' || !is_ascii_digit(char_at(chars_, sec + 1)) ||
            !text::among(U"\"″", char_at(chars_, sec + 2))) {
            return;
        }
        // One field, as minutes and seconds alone make no clock time.
        push_minutes_seconds(s, minutes_end, sec, sec + 3);
    }

    // The minutes chars_[s, minutes_end) and the two digits of seconds at sec as one field of a
    // time that ends at `end`: 五十二分十五秒.
    void push_minutes_seconds(size_t s, size_t minutes_end, size_t sec, size_t end) {
        sink_.push(end, time_.weight, 0, [&](std::string & out) {
            out += "time { minutes: \"";
            cardinal::spell_into(chars_.substr(s, minutes_end - s), out);
            out += "分";
            // Zero seconds are dropped, and a single leading zero is skipped: "4:05" gives 四分五秒
            // and "52:00" gives 五十二分.
            if (!double_zero(sec)) {
                const size_t from = chars_[sec] == '0' ? sec + 1 : sec;
                cardinal::spell_into(chars_.substr(from, sec + 2 - from), out);
                out += "秒";
            }
            out += "\" }";
        });
    }

    // Minutes past the hours a clock has, before seconds: "52:15" 五十二分十五秒, a lap or a
    // run's time.
    void lap(size_t s) {
        // The caller has already seen a colon at the end of the digit run; here the run is
        // required to be two digits long, which puts the seconds at s + 3.
        const size_t sec = s + 3;
        // The first digit limits the minutes to 30 through 59, above the hours that clock accepts.
        // A colon or point before, or a colon after, means the pair belongs to a longer figure,
        // and ratios are left out.
        if ((s > 0 && text::among(U":.", chars_[s - 1])) || chars_[s] < '3' || chars_[s] > '5' ||
            cardinal::digit_run_end(chars_, s) != s + 2 || char_at(chars_, sec) > '5' ||
            !is_ascii_digit(char_at(chars_, sec)) || cardinal::digit_run_end(chars_, sec) != sec + 2 ||
            !clock_ends(sec + 2) || char_at(chars_, sec + 2) == ':' || punctuation::mix_follows(chars_, sec + 2) ||
            common::is_hundred_split(chars_.substr(s, 2), chars_.substr(sec, 2))) {
            return;
        }
        push_minutes_seconds(s, s + 2, sec, sec + 2);
    }

    // A track's length or a race's split after its word or a distance, no clock time: "再生時間4:32"
    // 四分三十二秒, "10km 29:58" 二十九分五十八秒.
    bool length(size_t s) {
        static constexpr std::u32string_view WORDS[] = {U"再生時間", U"演奏時間", U"収録時間", U"タイム",
                                                        U"記録",     U"通過",     U"km",       U"キロ"};
        size_t word_end = s;
        // Steps back over at most two separators, so "再生時間: 4:32" still finds its word behind the
        // colon and the blank.
        while (word_end > 0 && text::among(U" :：は", chars_[word_end - 1]) && s - word_end < 2) {
            --word_end;
        }
        const size_t colon = cardinal::digit_run_end(chars_, s);
        const size_t sec = colon + 1;
        // A second colon or a decimal after the seconds is refused here, which leaves "タイム
        // 1:23.45" to the later attempts in spans.
        if (colon - s > 2 || char_at(chars_, sec) > '5' || !is_ascii_digit(char_at(chars_, sec)) ||
            cardinal::digit_run_end(chars_, sec) != sec + 2 || char_at(chars_, sec + 2) == ':' ||
            (text::among(U".,", char_at(chars_, sec + 2)) && is_ascii_digit(char_at(chars_, sec + 3))) ||
            std::none_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view w) {
                // The size test comes first because the subtraction would wrap around for a word
                // longer than the text before it.
                return word_end >= w.size() && chars_.substr(word_end - w.size(), w.size()) == w;
            })) {
            return false;
        }
        push_minutes_seconds(s, colon, sec, sec + 2);
        return true;
    }

    // A gap to another racer after its plus, no clock time: "+0:42" 四十二秒, "+1:05" 一分五秒.
    bool gap(size_t s) {
        // The plus stands at s - 1, so position 0 is excluded before subtracting.
        const std::optional<common::RaceDuration> found = s > 0 ? common::plus_race_gap(chars_, s - 1) : std::nullopt;
        if (!found || found->hours > 0) {
            return false;
        }
        const std::string minutes = std::to_string(found->minutes), seconds = std::to_string(found->seconds);
        // The callback refers to local strings, so a sink must run it during push and never keep
        // it.
        sink_.push(found->end, time_.weight, 0, [&](std::string & out) {
            out += "time { minutes: \"";
            if (minutes != "0") {
                cardinal::spell_into(text::decode_utf8(minutes), out);
                out += "分";
            }
            // Zero seconds are left out after minutes, as in "+1:00", but kept when the minutes
            // are zero too, so that the field is not empty.
            if (seconds != "0" || minutes == "0") {
                cardinal::spell_into(text::decode_utf8(seconds), out);
                out += "秒";
            }
            out += "\" }";
        });
        return true;
    }

    // A time taken of one digit of hours, minutes and seconds: with tenths, before で or after a word of a
    // record, a race or a split, "2:08:35で" 二時間八分三十五秒で, "1:02:03.4" 一時間二分三秒四; else a clock time.
    bool taken(size_t s) {
        static constexpr std::u32string_view RACE_WORDS[] = {U"地点",   U"記録",     U"タイム",
                                                             U"記録は", U"タイムは", U"マラソン"};
        // `found` decides the end and the figures; the tests below decide whether they count as a
        // duration.
        const std::optional<common::TimeTaken> found = common::time_taken(chars_, s, true);
        // The word glued before the time or a blank apart ("マラソン 2:05:37").
        const size_t word_end = s > 0 && chars_[s - 1] == ' ' ? s - 1 : s;
        const auto after_word = [&](std::u32string_view w) {
            return word_end >= w.size() && chars_.substr(word_end - w.size(), w.size()) == w;
        };
        // で is only looked at, not consumed: the candidate ends before it. RACE_WORDS lists 記録は
        // and タイムは in full because just one blank is skipped before the comparison, not the
        // particle.
        if (!found || !(!found->fraction.empty() || char_at(chars_, found->end) == U'で' ||
                        std::any_of(std::begin(RACE_WORDS), std::end(RACE_WORDS), after_word))) {
            return false;
        }
        const common::RaceDuration & race = found->race;
        sink_.push(found->end, time_.weight, 0, [&](std::string & out) {
            out += "time { minutes: \"";
            // Hours are written with 時間 as a duration, and hours or minutes of zero are omitted.
            // Zero seconds are spoken only when a fraction follows, since its digits need 秒 before
            // them.
            if (race.hours > 0) {
                cardinal::spell_into(text::decode_utf8(std::to_string(race.hours)), out);
                out += "時間";
            }
            if (race.minutes > 0) {
                cardinal::spell_into(text::decode_utf8(std::to_string(race.minutes)), out);
                out += "分";
            }
            if (race.seconds > 0 || !found->fraction.empty()) {
                cardinal::spell_into(text::decode_utf8(std::to_string(race.seconds)), out);
                out += "秒";
                decimal::digit_words(found->fraction, out);
            }
            out += "\" }";
        });
        return true;
    }

    // A race time with hundredths or thousandths: "1:23.45" 一分二十三秒四五, "1:32.456"
    // 一分三十二秒四五六, the digits after the point one by one.
    void race(size_t s) {
        // For "1:23.45" read from 0, colon is 1, sec is 2 and end is 7, leaving two digits after
        // the point. The caller has checked that the character at `colon` is one.
        const size_t colon = cardinal::digit_run_end(chars_, s);
        const size_t sec = colon + 1;
        const size_t end = cardinal::digit_run_end(chars_, sec + 3);
        // One to three digits may follow the point. A further decimal or an ASCII letter directly
        // after them rejects the whole figure.
        if (colon - s > 2 || (s > 0 && text::among(U":.", chars_[s - 1])) || !is_ascii_digit(char_at(chars_, sec)) ||
            chars_[sec] > '5' || !is_ascii_digit(char_at(chars_, sec + 1)) || char_at(chars_, sec + 2) != '.' ||
            end == sec + 3 || end - sec - 3 > 3 || !clock_ends(end) || common::is_ascii_letter(char_at(chars_, end))) {
            return;
        }
        sink_.push(end, time_.weight, 0, [&](std::string & out) {
            out += "time { minutes: \"";
            // Leading zeros of two-digit minutes and seconds are not spelled: "01:05.2" is read
            // from the 1 and from the 5.
            const size_t minutes = chars_[s] == '0' && colon - s > 1 ? s + 1 : s;
            cardinal::spell_into(chars_.substr(minutes, colon - minutes), out);
            out += "分";
            const size_t from = chars_[sec] == '0' ? sec + 1 : sec;
            cardinal::spell_into(chars_.substr(from, sec + 2 - from), out);
            out += "秒";
            decimal::digit_words(chars_.substr(sec + 3, end - sec - 3), out);
            out += "\" }";
        });
    }

private:
    // No further digit and no decimal point before a digit at i.
    bool clock_ends(size_t i) const {
        // A point alone does not disqualify a time, so "10:30." at the end of a sentence still
        // passes while "10:30.5" does not.
        const char32_t c = char_at(chars_, i);
        return !is_ascii_digit(c) && !(c == '.' && is_ascii_digit(char_at(chars_, i + 1)));
    }

    // "00" at i, with no digit after it.
    bool double_zero(size_t i) const {
        return char_at(chars_, i) == '0' && char_at(chars_, i + 1) == '0' && !is_ascii_digit(char_at(chars_, i + 2));
    }

    // Reports the hours alone, then with what follows at h.end. As h.end depends on the unit
    // chosen by individual, the same steps serve 時, 時頃 and 時間.
    void after_hours(const Part & h, std::string_view word) {
        push(word, {h});
        const auto after_hours_minutes = [&](const Part & m) {
            push(word, {h, m});
            // Seconds are looked for after each form of the minutes, starting at that form's own
            // end.
            if (std::optional<Part> sec = number(chars_, m.end, U'秒', "seconds", "秒")) {
                push(word, {h, m, *sec});
            }
        };
        // Minutes of "00" on a full hour are not read ("8時00分" 八時).
        if (double_zero(h.end) && char_at(chars_, h.end + 2) == U'分') {
            // The hours part is stretched over "00分" and passed through minutes(), so a following
            // 過ぎ or 頃 is attached to the hour: "8時00分頃" gives 八時頃.
            minutes(h.with_unit(h.unit, h.end + 3), [&](const Part & on_hour) { push(word, {on_hour}); });
        }
        if (std::optional<Part> m = number(chars_, h.end, U'分', "minutes", "分")) {
            minutes(*m, after_hours_minutes);
        } else if (char_at(chars_, h.end) == U'半') {
            minutes(text_part("minutes", "", "半", h.end + 1), after_hours_minutes);
        }
    }

    // The minutes, then with "過ぎ" or "頃" after them.
    template <class Next> void minutes(const Part & m, Next && next) {
        // `next` may run twice, first for the bare part and then for the longer one, so it must
        // not assume a single call.
        next(m);
        if (cardinal::starts_with(chars_, m.end, U"過ぎ")) {
            next(m.with_extra("過ぎ", m.end + 2));
        } else if (char_at(chars_, m.end) == U'頃') {
            next(m.with_extra("頃", m.end + 1));
        }
    }

    // One candidate ending where the last part ends, and one more through AM or PM after a
    // time with no time of day before it ("10:00AM", "3:30 pm" 午前十時, 午後三時三十分).
    void push(std::string_view word, std::initializer_list<Part> parts) {
        // `parts` must not be empty. Its array lives only until the caller's statement ends, so
        // the callbacks below are valid just while the sink's push runs.
        const size_t end = (parts.end() - 1)->end;
        sink_.push(end, time_.weight, 0, [&](std::string & out) { write(word, parts, out); });
        const size_t at = char_at(chars_, end) == ' ' ? end + 1 : end;
        const char32_t m = char_at(chars_, at);
        const char32_t n = char_at(chars_, at + 1);
        // The letter test keeps a longer word from matching, so "10:00 among" gets no 午前. The
        // blank is covered only by the second candidate: "3:30 pm" gives ends 4 and 7.
        if (word.empty() && text::among(U"AaPp", m) && (n == 'M' || n == 'm') &&
            !common::is_ascii_letter(char_at(chars_, at + 2))) {
            sink_.push(at + 2, time_.weight, 0,
                       [&](std::string & out) { write(text::among(U"Aa", m) ? "午前" : "午後", parts, out); });
        }
    }

    // Writes the fields in the order given, separated by one blank, with the time-of-day word
    // first: "8時30分過ぎ" becomes hours 八時 and minutes 三十分過ぎ.
    void write(std::string_view word, std::initializer_list<Part> parts, std::string & out) const {
        out += "time { ";
        if (!word.empty()) {
            common::field(out, "suffix", word);
            out += ' ';
        }
        bool first = true;
        for (const Part & p : parts) {
            if (!first) {
                out += ' ';
            }
            first = false;
            out.append(p.key).append(": \"");
            if (p.kind == Part::Kind::TEXT) {
                out += p.text;
            } else {
                cardinal::spell_into(chars_.substr(p.whole_from, p.whole_to - p.whole_from), out);
            }
            if (p.kind == Part::Kind::DECIMAL) {
                // Digits after the point are read one by one: "9.58秒" 九点五八秒.
                out += "点";
                decimal::digit_words(chars_.substr(p.fraction_from, p.fraction_to - p.fraction_from), out);
            }
            out.append(p.unit).append(p.extra).append("\"");
        }
        out += " }";
    }

    const Time &        time_;
    std::u32string_view chars_;
    S &                 sink_;
};

bool is_time_unit(char32_t c) {
    return c == U'分' || c == U'時' || c == U'秒';
}

}  // namespace

// Holds the first characters of the division words, so that most positions can be turned away
// without a table lookup.
const std::u32string & DIVISION_FIRST() {
    static const std::u32string first = first_chars({&DIVISION()});
    return first;
}

template <class S> void Time::spans(std::u32string_view chars, size_t p, S & sink) const {
    const char32_t c = char_at(chars, p);
    Reader<S> reader(*this, chars, sink);
    if (!is_ascii_digit(c)) {
        // The binary search needs DIVISION_FIRST to be sorted by character value.
        if (c != U'半' && !std::binary_search(DIVISION_FIRST().begin(), DIVISION_FIRST().end(), c)) {
            return;
        }
        // Tried without a word for the sake of 半; the loop then tries again after each division
        // word found here. Clock times with a colon are not tried on this path.
        reader.individual(p, {});
        for (const text::PrefixMatch & m : DIVISION().prefix_matches(chars, p)) {
            // An empty match would repeat the attempt just made at p.
            if (m.end > p) {
                reader.individual(m.end, m.row->value);
            }
        }
        return;
    }
    // No time starts inside a number: "25:30" holds no "5:30".
    if (p > 0 && is_ascii_digit(chars[p - 1])) {
        return;
    }
    const size_t run = cardinal::digit_run_end(chars, p);
    const char32_t after = char_at(chars, run);
    if (after == '.') {
        // A decimal goes on only if a time unit follows its digits: "9.58秒" does, "3.14" does not.
        if (!is_time_unit(char_at(chars, cardinal::digit_run_end(chars, run + 1)))) {
            return;
        }
    } else if (text::among(U"'′", after)) {
        reader.primes(p);
        return;
    } else if (after == ':') {
        // The first of these to report a reading ends the search, so no clock time is offered
        // beside it. Their order decides which one gets a text that fits several.
        if (reader.gap(p) || reader.length(p) || reader.taken(p)) {
            return;
        }
        // These two return nothing, and the clock readings are still tried after them. Both rely
        // on the colon having been seen at the end of the digit run.
        reader.race(p);
        reader.lap(p);
    } else if (!is_time_unit(after)) {
        return;
    }
    reader.individual(p, {});
    auto hour = [&](size_t e, std::string_view reading) { reader.clock(e, reading); };
    cardinal::small_number(chars, p, HOUR(), hour);
    if (c == '0') {
        cardinal::small_number(chars, p + 1, HOUR(), hour);
        // Midnight: "0:30" and "00:30".
        const size_t zero_end = char_at(chars, p + 1) == '0' ? p + 2 : p + 1;
        // In "05:30" zero_end is 1, where there is no colon, so 零 yields nothing and the hour
        // comes from the lookup above.
        reader.clock(zero_end, "零");
    }
}

// The template's body is in this source file, so a new kind of sink needs its own instantiation
// here to link.
template void Time::spans<Spans>(std::u32string_view, size_t, Spans &) const;
template void Time::spans<Nth>(std::u32string_view, size_t, Nth &) const;

}  // namespace talvex_textnorm::lang::ja::taggers::time
