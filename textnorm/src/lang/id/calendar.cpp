/*
 * Reads Indonesian months, days and clock times out of short texts by table lookups and digit
 * checks, with nullopt or an empty list for text that does not fit. clock_paths() cuts a zone from
 * the end and a prefix from the start, then tries its forms on what is left with the help of
 * hour_value(), sixty() and hm(), and collects a TimePath for each that fits. TimePath::render()
 * turns a path into tag text in a separate step, so finding a clock time writes no number words.
 */
#include "calendar.h"

#include "../common.h"
#include "number.h"

#include <array>

namespace talvex_textnorm::lang::id::calendar {

namespace {

// Loaded on the first call and kept for the life of the program; C++ runs the initializer once
// even when several threads arrive together. The other tables here work the same way.
const Map & MONTH_NAMES() {
    static const Map MAP = index("id-months.tsv");
    return MAP;
}

const Map & MONTH_NUMBERS() {
    static const Map MAP = index("id-month-numbers.tsv");
    return MAP;
}

const Map & MONTH_ABBREVIATIONS() {
    static const Map MAP = index("id-month-abbreviations.tsv");
    return MAP;
}

// The value of a short number text after one leading zero, within [low, high].
std::optional<std::string_view> small_number(std::string_view text, unsigned low, unsigned high) {
    if (text.empty() || text.size() > 3) {
        return std::nullopt;
    }
    std::string_view rest = text;
    if (rest.size() >= 2 && rest[0] == '0') {
        rest.remove_prefix(1);
    }
    // After one dropped zero another may not lead: "012" gives "12", but "007" leaves "07" and
    // fails, and so does "0".
    if (rest.empty() || rest[0] == '0' || !common::all_ascii_digits(rest)) {
        return std::nullopt;
    }
    unsigned v = 0;
    for (char c : rest) {
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    if (v < low || v > high) {
        return std::nullopt;
    }
    // The result is a view into the caller's text, so it may not outlive that text.
    return rest;
}

void add_words(std::string & out, unsigned value) {
    Integer::write(value, out);
}

struct TimePrefix {
    std::string_view text;
    std::string_view word;  // kept in the reading
};
// Each text ends in a blank, so "jam10" has no prefix. No entry is the start of another, so their
// order does not change the match. An empty word drops the prefix from the reading: "pukul " goes
// unsaid, while "Pukul " is kept.
constexpr std::array<TimePrefix, 10> TIME_PREFIXES = {{
    {"pukul ", ""},
    {"Pukul ", "Pukul"},
    {"pkl. ", ""},
    {"pkl ", ""},
    {"pk. ", ""},
    {"Pkl. ", ""},
    {"Pkl ", ""},
    {"Pk. ", ""},
    {"jam ", "jam"},
    {"Jam ", "Jam"},
}};

// Hours of a three-part time or after a prefix: one leading zero dropped, below 25.
std::optional<unsigned> hour_value(std::string_view h) {
    if (h.size() >= 2 && h[0] == '0') {
        h.remove_prefix(1);
    }
    if (!common::only_ascii_digits(h) || (h[0] == '0' && h.size() > 1) || h.size() > 2) {
        return std::nullopt;
    }
    unsigned v = 0;
    for (char c : h) {
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    if (v >= 25) {
        return std::nullopt;
    }
    return v;
}

// Two bytes of minutes or seconds, 1 to 59.
std::optional<unsigned> sixty(std::string_view two) {
    if (two.size() != 2 || !common::all_ascii_digits(two)) {
        return std::nullopt;
    }
    const unsigned v = static_cast<unsigned>((two[0] - '0') * 10 + (two[1] - '0'));
    // A "00" fails here too, so clock_paths() tests for it before calling.
    if (v < 1 || v > 59) {
        return std::nullopt;
    }
    return v;
}

}  // namespace

const Map & TIME_ZONES() {
    static const Map MAP = index("id-zones.tsv");
    return MAP;
}

std::optional<std::string> name(std::string_view text) {
    if (const std::string * m = find(MONTH_NAMES(), text)) {
        return *m;
    }
    // The dot goes only after the full names were tried, so a text that needs the cut is looked up
    // among the abbreviations alone.
    if (common::ends_with(text, ".")) {
        text.remove_suffix(1);
    }
    if (const std::string * m = find(MONTH_ABBREVIATIONS(), text)) {
        return *m;
    }
    return std::nullopt;
}

std::optional<std::string> month(std::string_view text) {
    const std::optional<std::string_view> n = small_number(text, 1, 12);
    if (!n) {
        return std::nullopt;
    }
    // The key has lost its leading zero, so "03" and "3" look up the same row.
    const std::string * m = find(MONTH_NUMBERS(), *n);
    return m ? std::optional<std::string>(*m) : std::nullopt;
}

std::optional<std::string> day(std::string_view text) {
    const std::optional<std::string_view> n = small_number(text, 1, 31);
    return n ? number::cardinal(*n) : std::nullopt;
}

std::optional<HourMinute> hm(std::string_view text) {
    // A colon wins over a dot when both occur. "7.05" has no colon, so the dot at 1 splits it into
    // hour 7 and minute 5.
    size_t sep = text.find(':');
    if (sep == std::string_view::npos) {
        sep = text.find('.');
    }
    if (sep == std::string_view::npos || sep == 0 || sep > 3) {
        return std::nullopt;
    }
    std::string_view hour = text.substr(0, sep);
    if (hour.size() >= 2 && hour[0] == '0') {
        hour.remove_prefix(1);
    }
    if (!common::only_ascii_digits(hour) || (hour[0] == '0' && hour.size() > 1)) {
        return std::nullopt;
    }
    HourMinute out;
    for (char c : hour) {
        out.hour = out.hour * 10 + static_cast<unsigned>(c - '0');
    }
    // All that follows the separator must be two digits, which turns down "10:30:00".
    const std::string_view minute = text.substr(sep + 1);
    if (out.hour > 24 || minute.size() != 2 || !common::all_ascii_digits(minute)) {
        return std::nullopt;
    }
    // A "00" leaves the minute unset, so that render() says the hour alone.
    if (minute != "00") {
        const unsigned m = static_cast<unsigned>((minute[0] - '0') * 10 + (minute[1] - '0'));
        if (m > 59) {
            return std::nullopt;
        }
        out.minute = m;
    }
    return out;
}

std::string TimePath::render() const {
    std::string out;
    out.reserve(256 + 2 * (zone ? zone->size() : 0));
    out += "time { ";
    if (prefix) {
        out += "prefix: \"" + *prefix + "\" ";
    }
    out += "hours: \"";
    switch (kind) {
    case Kind::Hour:
        add_words(out, hour);
        out += '"';
        break;
    case Kind::Clock:
        add_words(out, hour);
        out += '"';
        if (minutes) {
            out += " minutes: \"";
            add_words(out, *minutes);
            out += '"';
        }
        if (seconds) {
            out += " seconds: \"";
            add_words(out, *seconds);
            out += '"';
        }
        break;
    case Kind::Range:
        // Both ends go into the one hours field: 7:30 to 9:00 gives the words for 7, "lewat",
        // those for 30, "menit sampai pukul" and those for 9.
        for (const HourMinute * side : {&from, &to}) {
            if (side == &to) {
                out += " sampai pukul ";
            }
            add_words(out, side->hour);
            if (side->minute) {
                out += " lewat ";
                add_words(out, *side->minute);
                out += " menit";
            }
        }
        out += '"';
        break;
    }
    if (zone) {
        out += " zone: \"" + common::nbsp_for_blanks(*zone) + "\"";
    }
    out += " preserve_order: true }";
    return out;
}

bool has_time_prefix(std::string_view text) {
    for (const TimePrefix & p : TIME_PREFIXES) {
        if (common::starts_with(text, p.text)) {
            return true;
        }
    }
    return false;
}

std::vector<TimePath> clock_paths(std::string_view t) {
    std::vector<TimePath> paths;
    TimePath base;
    // The zone is cut first because the forms below must match up to the end of the text. A last
    // word outside the table stays and is left for those forms to judge.
    const size_t space = t.rfind(' ');
    if (space != std::string_view::npos) {
        if (const std::string * zone = find(TIME_ZONES(), t.substr(space + 1))) {
            base.zone = *zone;
            t = t.substr(0, space);
        }
    }
    bool prefixed = false;
    for (const TimePrefix & p : TIME_PREFIXES) {
        if (common::starts_with(t, p.text)) {
            if (!p.word.empty()) {
                base.prefix = std::string(p.word);
            }
            t.remove_prefix(p.text.size());
            prefixed = true;
            break;
        }
    }
    // A number alone is an hour only after a prefix: "jam 9" gives hour 9, a plain "9" nothing.
    if (prefixed && t.size() < 4) {
        if (const std::optional<unsigned> hour = hour_value(t)) {
            TimePath path = base;
            path.kind = TimePath::Kind::Hour;
            path.hour = *hour;
            paths.push_back(path);
        }
    }
    const size_t c1 = t.find(':');
    const size_t c2 = c1 == std::string_view::npos ? c1 : t.find(':', c1 + 1);
    if (c2 != std::string_view::npos && t.find(':', c2 + 1) == std::string_view::npos && c1 <= 3) {
        const std::optional<unsigned> hour = hour_value(t.substr(0, c1));
        const std::string_view m = t.substr(c1 + 1, c2 - c1 - 1);
        const std::optional<unsigned> minutes = m == "00" ? std::optional<unsigned>() : sixty(m);
        // ":00" seconds are a full minute: "10:30:00" is half past ten.
        const std::string_view s = t.substr(c2 + 1);
        const std::optional<unsigned> seconds = s == "00" ? std::optional<unsigned>() : sixty(s);
        // Both optionals are empty for "00" as well as for bad digits, so the text is tested again
        // to tell them apart: "10:00:15" passes, "10:60:15" does not.
        if (hour && m.size() == 2 && (m == "00" || minutes) && (s == "00" || seconds)) {
            TimePath path = base;
            path.kind = TimePath::Kind::Clock;
            path.hour = *hour;
            path.minutes = minutes;
            path.seconds = seconds;
            paths.push_back(path);
        }
    }
    // A bare "3.12" with no prefix or zone is a decimal or a version: a clock written so
    // has two hour digits ("09.30") or is on the hour ("9.00").
    const bool bare_decimal = !prefixed && !base.zone && t.size() == 4 && t[1] == '.' && t.substr(2) != "00";
    if (const std::optional<HourMinute> clock = bare_decimal ? std::nullopt : hm(t)) {
        TimePath path = base;
        path.kind = TimePath::Kind::Clock;
        path.hour = clock->hour;
        path.minutes = clock->minute;
        paths.push_back(path);
    }
    // The guard against bare decimals does not cover ranges: "3.12-4.15" reads as 3:12 to 4:15.
    for (const std::string_view dash : {"-", "\u2013"}) {
        const auto sides = common::sides_of_dash(t, dash);
        const std::optional<HourMinute> from = sides ? hm(sides->first) : std::nullopt;
        const std::optional<HourMinute> to = from ? hm(sides->second) : std::nullopt;
        if (to) {
            TimePath path = base;
            path.kind = TimePath::Kind::Range;
            path.from = *from;
            path.to = *to;
            paths.push_back(path);
        }
    }
    return paths;
}

}  // namespace talvex_textnorm::lang::id::calendar
