/*
 * Reads a clock time and turns it into at most one lattice candidate. classify first cuts a zone
 * name off the end, then tries the form with a day-period marker and, failing that, the plain
 * clock. Both give a Reading, whose empty parts are left out of the tag, and both get their words
 * from parse_hours and parse_minutes. zone_offset stands apart: it turns a zone with its offset
 * straight into words and makes no candidate.
 */
#include "time.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "numbers.h"

#include <array>

namespace talvex_textnorm::lang::te::time {

namespace {

// A time with a marker weighs least, one of hours and minutes alone most, and one with seconds
// lies in between.
constexpr int64_t PERIOD_WEIGHT = 1000000;
constexpr int64_t CLOCK_WEIGHT = 1400000;
constexpr int64_t SECONDS_WEIGHT = 1100000;

// No abbreviation begins another, so zone_offset can stop at the first that fits. CEST does end
// with EST, which is why classify also asks for a blank before the name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> ZONES = {{
    {"UTC", "యు టి సి"},
    {"GMT", "జి ఎం టి"},
    {"IST", "ఐ ఎస్ టి"},
    {"EST", "ఇ ఎస్ టి"},
    {"EDT", "ఇ డి టి"},
    {"CST", "సి ఎస్ టి"},
    {"CDT", "సి డి టి"},
    {"MST", "ఎం ఎస్ టి"},
    {"MDT", "ఎం డి టి"},
    {"PST", "పి ఎస్ టి"},
    {"PDT", "పి డి టి"},
    {"CET", "సి ఇ టి"},
    {"CEST", "సి ఇ ఎస్ టి"},
    {"BST", "బి ఎస్ టి"},
    {"JST", "జె ఎస్ టి"},
    {"KST", "కె ఎస్ టి"},
}};

constexpr std::array<std::string_view, 10> MARKERS = {"a.m.", "A.M.", "p.m.", "P.M.", "am", "AM", "Am", "pm", "PM", "Pm"};

// The value of a text of `min` to `max` digits; ASCII digits only when `ascii`.
std::optional<unsigned> digits_value(std::string_view text, size_t min, size_t max, bool ascii) {
    const std::u32string chars = text::decode_utf8(text);
    if (chars.size() < min || chars.size() > max) {
        return std::nullopt;
    }
    // The length is limited first, and callers here allow two digits at most, so the value cannot
    // overflow.
    unsigned value = 0;
    for (const char32_t c : chars) {
        const std::optional<uint32_t> d = ascii ? (common::is_ascii_digit(c) ? std::optional<uint32_t>(c - '0') : std::nullopt)
                                                : numbers::digit_val(c);
        if (!d) {
            return std::nullopt;
        }
        value = value * 10 + *d;
    }
    return value;
}

// The words for one time; an empty view means that the part is not said.
struct Reading {
    std::string_view period;
    std::string_view hours;
    std::string_view minutes;
    std::string_view seconds;
    int64_t          weight = 0;
};

std::optional<Reading> with_marker(std::string_view text) {
    for (const std::string_view marker : MARKERS) {
        if (!common::ends_with(text, marker)) {
            continue;
        }
        std::string_view head = text.substr(0, text.size() - marker.size());
        if (!head.empty() && head.back() == ' ') {
            head.remove_suffix(1);
        }
        // A point may part the hours and two minute digits too (10.30 a.m.).
        const size_t point = head.find('.');
        // In "10.30" the point is at 2 and the length is 5, so 2 + 3 = 5 and the point takes the
        // colon's place. In "10.3" the sum does not fit, and the hours then fail as too long.
        const size_t colon =
            head.find(':') == std::string_view::npos && point != std::string_view::npos && point + 3 == head.size()
                ? point
                : head.find(':');
        const std::string_view hour_part = head.substr(0, colon);
        const std::optional<unsigned> hour = digits_value(hour_part, 1, 2, true);
        if (!hour) {
            continue;
        }
        const std::optional<std::string_view> period = day_period(*hour, marker[0] == 'a' || marker[0] == 'A');
        if (!period) {
            continue;
        }
        // day_period has let through only 1 to 12, so parse_hours has a value to give here.
        Reading r{*period, *parse_hours(hour_part), {}, {}, PERIOD_WEIGHT};
        // A full hour leaves the minutes empty; parse_minutes takes no zero and would turn "7:00
        // pm" away.
        if (colon != std::string_view::npos && head.substr(colon + 1) != "00") {
            const std::optional<std::string_view> minutes = parse_minutes(head.substr(colon + 1));
            if (!minutes) {
                continue;
            }
            r.minutes = *minutes;
        }
        return r;
    }
    return std::nullopt;
}

std::optional<Reading> plain_clock(std::string_view text) {
    const std::vector<std::string_view> parts = common::split(text, ':');
    if (parts.size() < 2 || parts.size() > 3) {
        return std::nullopt;
    }
    const std::optional<std::string_view> hours = parse_hours(parts[0]);
    if (!hours) {
        return std::nullopt;
    }
    if (parts.size() == 2) {
        // Decoded so that a zero longer than one byte counts as one character. 10:00 is then read
        // as hours alone.
        const std::u32string minute = text::decode_utf8(parts[1]);
        if (minute.size() == 2 && numbers::is_zero(minute[0]) && numbers::is_zero(minute[1])) {
            return Reading{{}, *hours, {}, {}, CLOCK_WEIGHT};
        }
        const std::optional<std::string_view> minutes = parse_minutes(parts[1]);
        if (!minutes) {
            return std::nullopt;
        }
        return Reading{{}, *hours, *minutes, {}, CLOCK_WEIGHT};
    }
    const std::optional<std::string_view> minutes = parse_minutes(parts[1]);
    const std::optional<std::string_view> seconds = parse_minutes(parts[2]);
    if (!minutes || !seconds) {
        return std::nullopt;
    }
    return Reading{{}, *hours, *minutes, *seconds, SECONDS_WEIGHT};
}

}  // namespace

// 12 belongs with 1 to 4: 12 am is రాత్రి and 12 pm మధ్యాహ్నం. Then come 5 to 8 and, as what is
// left, 9 to 11, where సాయంత్రం gives way to రాత్రి after noon.
std::optional<std::string_view> day_period(unsigned hour, bool before_noon) {
    if (hour == 0 || hour > 12) {
        return std::nullopt;
    }
    if (hour <= 4 || hour == 12) {
        return before_noon ? "రాత్రి" : "మధ్యాహ్నం";
    }
    if (hour <= 8) {
        return before_noon ? "ఉదయం" : "సాయంత్రం";
    }
    return before_noon ? "ఉదయం" : "రాత్రి";
}

std::optional<std::string_view> parse_hours(std::string_view text) {
    const std::optional<unsigned> value = digits_value(text, 1, 2, false);
    if (!value || *value > 24) {
        return std::nullopt;
    }
    return numbers::below_100(*value);
}

std::optional<std::string_view> parse_minutes(std::string_view text) {
    const std::optional<unsigned> value = digits_value(text, 2, 2, false);
    if (!value || *value == 0 || *value > 59) {
        return std::nullopt;
    }
    return numbers::below_100(*value);
}

// "UTC+5:30" gives "యు టి సి ప్లస్" and the words for 5 and 30. The sign is required, the hours
// end at 14, and minutes, if there are any, need two digits. Once a zone name fits, a bad offset
// fails at once.
std::optional<std::string> zone_offset(std::string_view text) {
    for (const auto & [abbreviation, spoken] : ZONES) {
        if (!common::starts_with(text, abbreviation)) {
            continue;
        }
        std::string_view offset = text.substr(abbreviation.size());
        std::string_view sign;
        for (const auto & [mark, word] : {std::pair<std::string_view, std::string_view>{"+", "ప్లస్"},
                                          {"-", "మైనస్"}, {"−", "మైనస్"}}) {
            if (common::starts_with(offset, mark)) {
                sign = word;
                offset.remove_prefix(mark.size());
            }
        }
        const size_t colon = offset.find(':');
        // Without a colon `colon` is npos, and the cut takes the whole offset.
        const std::optional<unsigned> hours = digits_value(offset.substr(0, colon), 1, 2, false);
        if (sign.empty() || !hours || *hours > 14) {
            return std::nullopt;
        }
        std::string out = std::string(spoken) + " " + std::string(sign) + " " + std::string(numbers::below_100(*hours));
        if (colon != std::string_view::npos) {
            // digits_value stands in place of parse_minutes because 00 is allowed here; it is
            // checked but not spoken.
            const std::optional<unsigned> minutes = digits_value(offset.substr(colon + 1), 2, 2, false);
            if (!minutes || *minutes > 59) {
                return std::nullopt;
            }
            if (*minutes != 0) {
                out += " " + std::string(numbers::below_100(*minutes));
            }
        }
        return out;
    }
    return std::nullopt;
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    std::string_view zone;
    for (const auto & [abbreviation, spoken] : ZONES) {
        // The text must be longer than the name before the character ahead of the name may be
        // read.
        if (common::ends_with(text, abbreviation) && text.size() > abbreviation.size() &&
            text[text.size() - abbreviation.size() - 1] == ' ') {
            zone = spoken;
            text.remove_suffix(abbreviation.size() + 1);
            break;
        }
    }
    std::optional<Reading> r = with_marker(text);
    if (!r) {
        r = plain_clock(text);
    }
    if (!r) {
        return;
    }
    out.push_back({lazy::tag([&] {
                       std::string tag;
                       common::TagWriter w(tag, "time");
                       // verbalize::time reads these fields strictly in this order, so a change
                       // here must be made there too.
                       const std::pair<std::string_view, std::string_view> fields[] = {
                           {"day_period", r->period}, {"hours", r->hours},   {"minutes", r->minutes},
                           {"seconds", r->seconds},   {"zone", zone},
                       };
                       for (const auto & [name, value] : fields) {
                           if (!value.empty()) {
                               w.field(name, value);
                           }
                       }
                       w.close();
                       return tag;
                   }),
                   end, r->weight, TIME_ID});
}

}  // namespace talvex_textnorm::lang::te::time
