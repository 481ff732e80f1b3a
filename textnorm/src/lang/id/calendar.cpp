#include "calendar.h"

#include "../common.h"
#include "number.h"

namespace talvex_textnorm::lang::id::calendar {

namespace {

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
    return rest;
}

void add_words(std::string & out, unsigned value) {
    Integer::write(value, out);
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
    const std::string * m = find(MONTH_NUMBERS(), *n);
    return m ? std::optional<std::string>(*m) : std::nullopt;
}

std::optional<std::string> day(std::string_view text) {
    const std::optional<std::string_view> n = small_number(text, 1, 31);
    return n ? number::cardinal(*n) : std::nullopt;
}

std::optional<HourMinute> hm(std::string_view text) {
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
    const std::string_view minute = text.substr(sep + 1);
    if (out.hour > 24 || minute.size() != 2 || !common::all_ascii_digits(minute)) {
        return std::nullopt;
    }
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

}  // namespace talvex_textnorm::lang::id::calendar
