#include "time.h"

#include "cardinal.h"

#include "../nbsp.h"

#include "../../common.h"

#include <algorithm>
#include <optional>

namespace talvex_textnorm::lang::de::taggers::time {

namespace {

using cardinal::is_digit;

struct Body {
    std::optional<unsigned> hours;  // none in a duration of minutes and seconds
    std::optional<unsigned> minutes;
    std::optional<unsigned> seconds;
    bool range = false;     // the end of a range: 9-17 Uhr
    bool duration = false;  // a time taken: 2:05:37, 1:45 Stunden
    std::u32string_view second_decimals{};  // 45 of 2:03,45 Minuten
    bool dative = false;                    // after a word such as in: in einer minute

    void tag(std::string & out, const std::string * zone) const {
        common::TagWriter tag(out, "time");
        if (range) {
            tag.field("range", "true");
        }
        if (duration) {
            tag.field("duration", "true");
        }
        if (dative) {
            tag.field("dative", "true");
        }
        if (hours) {
            tag.field("hours", std::to_string(*hours));
        }
        if (minutes) {
            tag.field("minutes", std::to_string(*minutes));
        }
        if (seconds) {
            tag.field("seconds", std::to_string(*seconds) + (second_decimals.empty() ? "" : ",") +
                                     std::string(second_decimals.begin(), second_decimals.end()));
        }
        if (zone != nullptr) {
            tag.field("zone", common::nbsp_for_blanks(*zone));
        }
        if (seconds) {
            tag.preserve_order();
        }
        tag.close();
    }
};

bool is_at(std::u32string_view chars, size_t q, std::u32string_view word) {
    return q <= chars.size() && chars.substr(q, word.size()) == word;
}

// The end of the Uhr word at q ("uhr" glued to the number, or " Uhr"), or none.
std::optional<size_t> uhr_end(std::u32string_view chars, size_t q) {
    if (is_at(chars, q, U"uhr")) {
        return q + 3;
    }
    if (is_at(chars, q, U" Uhr")) {
        return q + 4;
    }
    return std::nullopt;
}

// Whether a word that puts a time taken in the dative stands before `pos`: in 1:45 min.
bool dative_word_before(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view WORDS[] = {U"in",  U"In",    U"nach",  U"Nach", U"mit",
                                                    U"Mit", U"unter", U"Unter", U"von",  U"Von"};
    return common::any_word_before(chars, pos, WORDS);
}

// Minutes or seconds of two digits from 01 to 59 at `at`.
std::optional<unsigned> two_digit(std::u32string_view chars, size_t at) {
    if (at + 2 > chars.size() || !is_digit(chars[at]) || !is_digit(chars[at + 1])) {
        return std::nullopt;
    }
    const unsigned a = static_cast<unsigned>(chars[at] - '0');
    const unsigned b = static_cast<unsigned>(chars[at + 1] - '0');
    if ((a == 0 && b >= 1) || (a >= 1 && a <= 5)) {
        return a * 10 + b;
    }
    return std::nullopt;
}

// "00" as 0, or a two-digit value.
std::optional<unsigned> zero_or_two_digit(std::u32string_view chars, size_t at) {
    if (is_at(chars, at, U"00")) {
        return 0u;
    }
    return two_digit(chars, at);
}

void zones(std::u32string_view chars, size_t end, const Body & body, Sink & sink) {
    sink.push(end, 1100000, [&](std::string & out) { body.tag(out, nullptr); });
    if (end >= chars.size() || chars[end] != ' ') {
        return;
    }
    for (const text::PrefixMatch & m : time_zones().prefix_matches(chars, end + 1)) {
        if (m.end > end + 1) {
            sink.push(m.end, 1100000, [&](std::string & out) { body.tag(out, &m.row->value); });
        }
    }
}

// Whether a clock time with the Uhr word begins at q: an hour of one or two digits, then
// minutes after a colon or a full stop or none ("17:00 Uhr", "18 Uhr").
bool uhr_time_at(std::u32string_view chars, size_t q) {
    size_t e = q;
    while (e < chars.size() && e < q + 2 && is_digit(chars[e])) {
        ++e;
    }
    if (e == q) {
        return false;
    }
    if (e < chars.size() && (chars[e] == ':' || chars[e] == '.') && zero_or_two_digit(chars, e + 1)) {
        e += 3;
    }
    return uhr_end(chars, e).has_value();
}

// Whether the end of a range with the Uhr word follows at e: "-17:00 Uhr", " bis 18 Uhr".
bool range_end_at(std::u32string_view chars, size_t e) {
    if (e < chars.size() && chars[e] == '-') {
        return uhr_time_at(chars, e + 1);
    }
    return is_at(chars, e, U" bis ") && uhr_time_at(chars, e + 5);
}

// The word before the number at `pos` (one space between) when it is one after which a
// clock time needs no Uhr word (um 18.30, ab 14:05), or empty.
std::u32string_view time_word_before(std::u32string_view chars, size_t pos) {
    static const std::u32string_view WORDS[] = {U"um",  U"Um",  U"ab",   U"Ab",   U"gegen",    U"Gegen",
                                                U"bis", U"Bis", U"seit", U"Seit", U"zwischen", U"Zwischen",
                                                U"von", U"Von", U"vor",  U"Vor",  U"und"};
    if (pos < 2 || chars[pos - 1] != ' ') {
        return {};
    }
    size_t start = pos - 1;
    while (start > 0 && pos - 1 - start < 8 && common::is_alphabetic(chars[start - 1])) {
        --start;
    }
    if (start > 0 && common::is_alphabetic(chars[start - 1])) {
        return {};
    }
    const std::u32string_view word = chars.substr(start, pos - 1 - start);
    return std::find(std::begin(WORDS), std::end(WORDS), word) != std::end(WORDS) ? word : std::u32string_view{};
}

// Whether the noun of a timed event stands before `pos`, alone or with a colon: Ankunft
// 18:15, Sonnenuntergang: 20:15 is a clock time, not a score.
bool event_word_before(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view WORDS[] = {
        U"Abflug",        U"Abflug:",        U"Ankunft",         U"Ankunft:",         U"Abfahrt",     U"Abfahrt:",
        U"Boarding",      U"Boarding:",      U"Einlass",         U"Einlass:",         U"Beginn",      U"Beginn:",
        U"Check-in",      U"Check-in:",      U"Check-out",       U"Check-out:",       U"Anreise",     U"Abreise",
        U"Sonnenaufgang", U"Sonnenaufgang:", U"Sonnenuntergang", U"Sonnenuntergang:", U"Mondaufgang", U"Mondaufgang:",
        U"Monduntergang", U"Monduntergang:", U"Aufgang",         U"Untergang"};
    return common::any_word_before(chars, pos, WORDS);
}

// Whether a weekday shortened to two letters stands before `pos`, as a TV guide writes it:
// Sa 20:15 ZDF. A lone So may be the word so.
bool short_day_before(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view DAYS[] = {U"Mo",  U"Di",  U"Mi",  U"Do",  U"Fr",  U"Sa", U"Mo.",
                                                   U"Di.", U"Mi.", U"Do.", U"Fr.", U"Sa.", U"So."};
    return common::any_word_before(chars, pos, DAYS);
}

// Whether So before hours of two digits at `pos` is Sunday: a capital or the end follows
// the time (So 20:15 Tatort), where after the word so a verb goes on (so 20:15 gewonnen).
bool sunday_before(std::u32string_view chars, size_t pos) {
    const size_t e = pos + 5;
    if (!common::word_before(chars, pos, U"So") || !is_digit(common::char_at(chars, pos + 1)) || e > chars.size()) {
        return false;
    }
    const char32_t next = common::char_at(chars, e + 1);
    return e == chars.size() || (chars[e] == ' ' && common::is_alphabetic(next) && !text::is_lowercase(next));
}

// Whether a blank and a zone's capitals stand at `e`, no letter, digit or hyphen after them:
// 18:14 UTC is a clock time.
bool zone_after(std::u32string_view chars, size_t e) {
    if (e >= chars.size() || chars[e] != ' ') {
        return false;
    }
    for (const std::u32string_view zone : {U"UTC", U"GMT", U"MEZ", U"MESZ", U"CET", U"CEST"}) {
        const size_t after = e + 1 + zone.size();
        if (chars.substr(e + 1, zone.size()) == zone &&
            !(after < chars.size() && (common::is_alphanumeric(chars[after]) || chars[after] == '-'))) {
            return true;
        }
    }
    return false;
}

// Whether hours and minutes at `s` without the Uhr word are a clock time. With a colon:
// after a word such as um, with minutes from 00 to 09 (14:05), or with minutes above the
// hours (7:45), but a 1 before them is a scale (1:50); a falling pair may be a score
// (20:15), and after a word for a ratio or a result any pair is one (endete 7:45). With a
// full stop only after such a word, and after one that may also open a date (ab 1.10.)
// only when a full stop does not follow or the minutes are no month.
bool bare_clock(std::u32string_view chars, size_t start, size_t s, unsigned hours, std::optional<unsigned> minutes) {
    const size_t e = s + 3;
    const bool goes_on =
        e < chars.size() && (is_digit(chars[e]) || ((chars[e] == ':' || chars[e] == ',' || chars[e] == '.') &&
                                                    e + 1 < chars.size() && is_digit(chars[e + 1])));
    if ((start > 0 && is_digit(chars[start - 1])) || goes_on) {
        return false;
    }
    const std::u32string_view word = time_word_before(chars, start);
    if (chars[s] == ':') {
        // Minutes led by a zero read no ratio or score: endete 1:05 stays a time.
        if (chars[s + 1] != '0' &&
            (cardinal::ratio_word_before(chars, start) || cardinal::score_word_before(chars, start))) {
            return false;
        }
        const unsigned m = minutes.value_or(0);
        return !word.empty() || zone_after(chars, e) || short_day_before(chars, start) ||
               event_word_before(chars, start) || (s == start + 2 && sunday_before(chars, start)) ||
               chars[s + 1] == '0' || (m > hours && !(s == start + 1 && hours == 1));
    }
    if (word.empty() || word == U"und") {
        return false;
    }
    const bool dated = e < chars.size() && chars[e] == '.';
    return !dated || word == U"um" || word == U"Um" || word == U"gegen" || word == U"Gegen" || minutes.value_or(0) > 12;
}

// The one or two digits of tenths or hundredths after a comma at `at` (",5" of 12:30:15,5 Uhr),
// no digit after them, or nothing.
std::u32string_view tenths_at(std::u32string_view chars, size_t at) {
    size_t end = at + 1;
    while (end < chars.size() && end < at + 4 && is_digit(chars[end])) {
        ++end;
    }
    if (!is_at(chars, at, U",") || end == at + 1 || end == at + 4) {
        return {};
    }
    return chars.substr(at + 1, end - at - 1);
}

void with_separator(std::u32string_view chars, size_t start, size_t s, unsigned hours, bool range, Sink & sink) {
    if (s >= chars.size() || (chars[s] != ':' && chars[s] != '.')) {
        return;
    }
    const bool no_minutes = is_at(chars, s + 1, U"00");
    const std::optional<unsigned> minutes = no_minutes ? std::nullopt : two_digit(chars, s + 1);
    if (no_minutes || minutes) {
        if (const std::optional<size_t> end = uhr_end(chars, s + 3)) {
            zones(chars, *end, Body{hours, minutes, std::nullopt, range}, sink);
        }
        // The start of a range whose end carries the Uhr word: 9:00-17:00 Uhr, 8.30 bis 18 Uhr.
        const bool opens_range =
            !range && (s + 3 >= chars.size() || !is_digit(chars[s + 3])) && range_end_at(chars, s + 3);
        if (opens_range || (hours <= 24 && bare_clock(chars, start, s, hours, minutes))) {
            const Body body{hours, minutes, std::nullopt, range};
            sink.push(s + 3, 1100000, [&](std::string & out) { body.tag(out, nullptr); });
        }
    }
    if (chars[s] != ':' || !is_at(chars, s + 3, U":")) {
        return;
    }
    const std::optional<unsigned> m = zero_or_two_digit(chars, s + 1);
    const std::optional<unsigned> seconds = m ? zero_or_two_digit(chars, s + 4) : std::nullopt;
    if (seconds) {
        const std::u32string_view decimals = tenths_at(chars, s + 6);
        const size_t seconds_end = s + 6 + (decimals.empty() ? 0 : decimals.size() + 1);
        if (const std::optional<size_t> end = uhr_end(chars, seconds_end)) {
            zones(chars, *end, Body{hours, m, seconds, range, false, decimals}, sink);
        } else if (hours <= 23 && (common::word_before_either_case(chars, start, U"um") ||
                                   (decimals.empty() && zone_after(chars, seconds_end)))) {
            // um 12:30:15,5 and 14:32:05 UTC tell the time, its seconds perhaps with their tenths.
            zones(chars, seconds_end, Body{hours, m, seconds, range, false, decimals}, sink);
        } else if (s + 6 == chars.size() || !(common::is_alphanumeric(chars[s + 6]) || chars[s + 6] == ':')) {
            const Body body{hours, m, seconds, range, true, {}, dative_word_before(chars, start)};
            sink.push(s + 6, 1100000, [&](std::string & out) { body.tag(out, nullptr); });
        }
    }
}

// A clock-like duration before the word of its largest unit, the word read with the number:
// 2:05:37 Stunden, 1:45 Std., 2:30 Minuten. The run of one or two digits starts at `pos`.
void duration_with_unit(std::u32string_view chars, size_t pos, Sink & sink) {
    static const std::u32string_view HOUR_WORDS[] = {U" Stunden", U" Std"};
    static const std::u32string_view MINUTE_WORDS[] = {U" Minuten", U" Min", U" min"};
    if (pos > 0 && (is_digit(chars[pos - 1]) || chars[pos - 1] == ':')) {
        return;
    }
    size_t e = pos;
    unsigned first = 0;
    while (e < chars.size() && e < pos + 2 && is_digit(chars[e])) {
        first = first * 10 + static_cast<unsigned>(chars[e] - '0');
        ++e;
    }
    if (e == pos || !is_at(chars, e, U":")) {
        return;
    }
    const size_t first_digits = e - pos;
    const std::optional<unsigned> second = zero_or_two_digit(chars, e + 1);
    if (!second) {
        return;
    }
    e += 3;
    std::optional<unsigned> third;
    if (is_at(chars, e, U":")) {
        third = zero_or_two_digit(chars, e + 1);
        if (!third) {
            return;
        }
        e += 3;
    }
    // The seconds may have decimals: 2:03,45 min; after one digit of hours with a point too,
    // 1:02:03.4 (a log's 14:03:22.512 is a clock's).
    const size_t decimals = is_at(chars, e, U",") || (third && first_digits == 1 && is_at(chars, e, U".")) ? e + 1 : e;
    size_t decimals_end = decimals;
    while (decimals_end < chars.size() && is_digit(chars[decimals_end])) {
        ++decimals_end;
    }
    if (decimals_end == decimals && decimals != e) {
        return;
    }
    const std::u32string_view second_decimals = chars.substr(decimals, decimals_end - decimals);
    const bool comma = decimals != e;
    e = decimals_end;
    const auto word_end = [&](const auto & words) -> std::optional<size_t> {
        for (const std::u32string_view word : words) {
            const size_t end = e + word.size();
            if (is_at(chars, e, word) &&
                (end == chars.size() || !(common::is_alphanumeric(chars[end]) || chars[end] == '-'))) {
                return end;
            }
        }
        return std::nullopt;
    };
    const auto starts_unit = [&](std::u32string_view word) { return is_at(chars, e, word); };
    // Zero minutes or seconds at the end go unread: 2:00 Stunden is zwei stunden.
    const auto unless_zero = [&](std::optional<unsigned> v) {
        return v == 0u && second_decimals.empty() ? std::nullopt : v;
    };
    std::optional<size_t> end = word_end(HOUR_WORDS);
    // Before h only hours, minutes and seconds are surely a time taken: um 12:30 h tells the time.
    static const std::u32string_view HOUR_MARK[] = {U" h"};
    if (!end && third) {
        end = word_end(HOUR_MARK);
    }
    std::optional<Body> body;
    if (end && third) {
        body = Body{first, second, third, false, true, second_decimals};
    } else if (end && second_decimals.empty()) {
        body = Body{first, unless_zero(second), std::nullopt, false, true};
    } else if (!third && (end = word_end(MINUTE_WORDS))) {
        body = Body{std::nullopt, first, unless_zero(second), false, true, second_decimals};
    } else if (comma && second_decimals.size() <= 3 && !(third && common::word_before_either_case(chars, pos, U"um")) &&
               (e == chars.size() || !(common::is_alphanumeric(chars[e]) || chars[e] == ':' ||
                                       (chars[e] == ',' && is_digit(common::char_at(chars, e + 1))))) &&
               std::none_of(std::begin(HOUR_WORDS), std::end(HOUR_WORDS), starts_unit) &&
               std::none_of(std::begin(MINUTE_WORDS), std::end(MINUTE_WORDS), starts_unit)) {
        // A race time has hundredths without the word, nor the start of one: 1:23,45 is eine
        // minute drei und zwanzig komma vier fünf sekunden, 1:02:03,4 eine stunde zwei minuten
        // drei komma vier sekunden.
        end = e;
        body = third ? Body{first, second, third, false, true, second_decimals}
                     : Body{std::nullopt, first, second, false, true, second_decimals};
    }
    if (body) {
        body->dative = dative_word_before(chars, pos);
        sink.push(*end, 1100000, [&](std::string & out) { body->tag(out, nullptr); });
    }
}

// Minutes and seconds after a verb of running or swimming: lief 1:23 is eine minute drei und
// zwanzig sekunden, where 1:23 alone is a ratio; so is a second one after it: lief 1:23, sie 1:25.
// So is one after a distance and in: 10 km in 52:14, a track's length and a gap after a plus.
void race_time(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {
        U"lief",         U"liefen",      U"läuft",           U"schwamm",      U"schwammen",   U"schwimmt", U"lief in",
        U"liefen in",    U"läuft in",    U"schwamm in",      U"schwammen in", U"schwimmt in", U"Zeit von", U"km in",
        U"Kilometer in", U"Marathon in", U"Halbmarathon in", U"Zeit:",        U"Länge",       U"Länge:"};
    std::optional<common::TimedRace> race = common::race_time_after(chars, pos, WORDS);
    if (!race) {
        race = common::race_time_after_race(chars, pos, WORDS);
    }
    // A gap after a plus: +0:42 is plus zwei und vierzig sekunden; mit +1:23 takes the dative
    // across the plus.
    bool plus = false;
    if (!race && pos > 0) {
        const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, pos - 1);
        race = gap && gap->hours == 0 ? common::minutes_seconds_race(chars, pos) : std::nullopt;
        plus = race.has_value();
    }
    if (!race) {
        return;
    }
    const Body body{std::nullopt,
                    static_cast<unsigned>(std::stoul(race->minutes)),
                    static_cast<unsigned>(std::stoul(race->seconds)),
                    false,
                    true,
                    {},
                    dative_word_before(chars, plus ? pos - 1 : pos)};
    sink.push(race->end, 1090000, [&](std::string & out) { body.tag(out, nullptr); });
}

}  // namespace

const text::Table & time_zones() {
    static const text::Table TIME_ZONE = common::embedded_table("de_time_zone.tsv");
    return TIME_ZONE;
}

bool Time::may_start(char32_t c) const {
    return is_digit(c) || c == '-';
}

void Time::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    // A hyphen glued to a number before it opens the end of a range.
    const bool range = chars[pos] == '-' && pos > 0 && is_digit(chars[pos - 1]);
    if (range) {
        ++pos;
    }
    if (pos >= chars.size() || !is_digit(chars[pos])) {
        return;
    }
    const unsigned h1 = static_cast<unsigned>(chars[pos] - '0');
    if (const std::optional<size_t> end = uhr_end(chars, pos + 1)) {
        zones(chars, *end, Body{h1, std::nullopt, std::nullopt, range}, sink);
    }
    const bool two = pos + 1 < chars.size() && is_digit(chars[pos + 1]);
    const unsigned h2 = two ? h1 * 10 + static_cast<unsigned>(chars[pos + 1] - '0') : 0;
    if (two && h1 != 0 && h2 <= 24) {
        if (const std::optional<size_t> end = uhr_end(chars, pos + 2)) {
            zones(chars, *end, Body{h2, std::nullopt, std::nullopt, range}, sink);
        }
    }
    if (!range) {
        duration_with_unit(chars, pos, sink);
        race_time(chars, pos, sink);
    }
    with_separator(chars, pos, pos + 1, h1, range, sink);
    if (two && h2 <= 24) {
        with_separator(chars, pos, pos + 2, h2, range, sink);
    }
    // Four digits of hours and minutes before the Uhr word, as the military writes them: 0600
    // Uhr is sechs uhr, 1430 Uhr vierzehn uhr dreißig.
    const bool run_start = pos == 0 || !is_digit(chars[pos - 1]);
    if (run_start && two && h2 <= 23 && pos + 4 <= chars.size() &&
        (pos + 4 == chars.size() || !is_digit(chars[pos + 4]))) {
        const bool no_minutes = is_at(chars, pos + 2, U"00");
        const std::optional<unsigned> minutes = no_minutes ? std::nullopt : two_digit(chars, pos + 2);
        const std::optional<size_t> end = no_minutes || minutes ? uhr_end(chars, pos + 4) : std::nullopt;
        if (end && chars[*end - 4] == ' ') {
            zones(chars, *end, Body{h2, minutes, std::nullopt, range}, sink);
        }
    }
}

}  // namespace talvex_textnorm::lang::de::taggers::time
