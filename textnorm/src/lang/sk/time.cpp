/*
 * Checks the hour, minute and second of a clock text and says them in one of two styles: base
 * counts each with its noun, while after_o declines the hour as an ordinal after a preposition.
 * dotted turns the point into a colon and hands over to base, and after_o consults it to decide
 * whether an unmarked point is a time at all. race_with_fraction covers seconds with a decimal
 * part. base and after_o validate before they look at building(), so a valid time yields an empty
 * string while words are unbuilt and an invalid one yields nothing.
 */
#include "time.h"

#include "../../fatal.h"
#include "../common.h"
#include "number.h"
#include "numeric.h"

#include <array>

namespace talvex_textnorm::lang::sk::time {

namespace {

// Each entry keeps its leading blank, so a zone matches only as a separate word. base drops that
// blank and adds its own; after_o keeps it for the end of the result.
constexpr std::array<std::string_view, 5> ZONES = {" UTC", " GMT", " CET", " CEST", " EET"};

// The value of 1 to `max_len` ASCII digits (at least `min_len`), or -1.
int digits_value(std::string_view text, size_t min_len, size_t max_len) {
    // The callers pass at most two digits, so the sum below stays under 100. The -1 for a
    // malformed part fails their range checks.
    if (text.size() < min_len || text.size() > max_len || !common::all_ascii_digits(text)) {
        return -1;
    }
    int v = 0;
    for (char c : text) {
        v = v * 10 + (c - '0');
    }
    return v;
}

// 24:00, the end of the day, the one time of hour 24.
bool end_of_day(int hour, int minute, int second) {
    // "24:00:00" passes too, but "24:01" does not, nor does a part that failed to parse and is -1.
    return hour == 24 && minute == 0 && second == 0;
}

}  // namespace

Text unit(unsigned n, std::string_view singular, std::string_view plural, std::string_view genitive_plural) {
    if (!building()) {
        return std::string();
    }
    std::string words;
    // The clock nouns are feminine, so one and two get fixed feminine forms; other counts take the
    // words of number::positive unchanged.
    if (n == 1) {
        words = "jedna";
    } else if (n == 2) {
        words = "dve";
    } else {
        const Text count = number::positive(std::to_string(n));
        if (!count) {
            // Callers dereference the result without testing it, so a count without words has to
            // stop here.
            fatal("sk: a clock count without words");
        }
        words = *count;
    }
    // The whole number decides, not its last digit: 3 takes the plural, while 0, 5 and 22 take the
    // genitive plural.
    const std::string_view form = n == 1 ? singular : n >= 2 && n <= 4 ? plural : genitive_plural;
    return words + " " + std::string(form);
}

Text base(std::string_view text) {
    std::string_view zone;
    if (text.size() >= 4) {
        for (std::string_view z : ZONES) {
            if (common::ends_with(text, z)) {
                // Points into the constant table, not into the text, so it outlasts the shortening
                // of the text on the next step.
                zone = z.substr(1);
                text.remove_suffix(z.size());
                break;
            }
        }
    }
    const size_t first = text.find(':');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t second = text.find(':', first + 1);
    // A third colon means this is no clock time.
    if (second != std::string_view::npos && text.find(':', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const int hour = digits_value(text.substr(0, first), 1, 2);
    // With no second colon the length is npos and takes the rest. In "7:30:15" the colons are at 1
    // and 4, so the length is 4 - 1 - 1 = 2. A single-digit minute is refused.
    const int minute = digits_value(
        text.substr(first + 1, second == std::string_view::npos ? second : second - first - 1), 2, 2);
    const int second_value = second == std::string_view::npos ? 0 : digits_value(text.substr(second + 1), 2, 2);
    if ((hour < 0 || hour > 23 || minute < 0 || minute > 59 || second_value < 0 || second_value > 59) &&
        !end_of_day(hour, minute, second_value)) {
        return std::nullopt;
    }
    if (!building()) {
        return std::string();
    }
    std::string out = *unit(static_cast<unsigned>(hour), "hodina", "hodiny", "hodín");
    // "8:00" says the hour alone, but "8:00:05" keeps its zero minutes because seconds follow.
    if (second != std::string_view::npos || minute != 0) {
        out += " " + *unit(static_cast<unsigned>(minute), "minúta", "minúty", "minút");
    }
    if (second != std::string_view::npos) {
        out += " " + *unit(static_cast<unsigned>(second_value), "sekunda", "sekundy", "sekúnd");
    }
    if (!zone.empty()) {
        out += " " + std::string(zone);
    }
    return out;
}

Text race_with_fraction(std::string_view text) {
    const std::optional<common::HoursRace> race = common::whole_hours_race(text::decode_utf8(text), U',');
    if (!race || race->hours == "0") {
        return std::nullopt;
    }
    // Seconds and fraction are joined by a comma again, so they are read as one decimal number.
    const Text seconds = numeric::decimal(race->rest.seconds + "," + race->rest.fraction);
    // Covers two outcomes: nothing when the decimal has no reading, and the decimal's own result
    // while words are unbuilt.
    if (!seconds || !building()) {
        return seconds;
    }
    const unsigned minute = static_cast<unsigned>(std::stoul(race->rest.minutes));
    std::string out = *unit(static_cast<unsigned>(std::stoul(race->hours)), "hodina", "hodiny", "hodín");
    // Zero minutes are left out here even though seconds follow, unlike in base.
    if (minute != 0) {
        out += " " + *unit(minute, "minúta", "minúty", "minút");
    }
    // The noun is fixed in the genitive singular, as a decimal number governs it whatever its
    // value.
    return out + " " + *seconds + " sekundy";
}

Text after_o(std::string_view text, bool instrumental) {
    // «medzi 8:00 a 12:00» medzi ôsmou a dvanástou.
    static constexpr std::array<std::string_view, 25> BETWEEN_HOURS = {
        "nultou",
        "jednou",
        "druhou",
        "treťou",
        "štvrtou",
        "piatou",
        "šiestou",
        "siedmou",
        "ôsmou",
        "deviatou",
        "desiatou",
        "jedenástou",
        "dvanástou",
        "trinástou",
        "štrnástou",
        "pätnástou",
        "šestnástou",
        "sedemnástou",
        "osemnástou",
        "devätnástou",
        "dvadsiatou",
        "dvadsiatou prvou",
        "dvadsiatou druhou",
        "dvadsiatou treťou",
        "dvadsiatou štvrtou",
    };
    // Indexed by the hour itself, like the table above; the last of the 25 entries is reached only
    // by 24:00.
    static constexpr std::array<std::string_view, 25> HOURS = {
        "nultej",     "jednej",      "druhej",     "tretej",           "štvrtej",           "piatej",
        "šiestej",    "siedmej",     "ôsmej",      "deviatej",         "desiatej",          "jedenástej",
        "dvanástej",  "trinástej",   "štrnástej",  "pätnástej",        "šestnástej",        "sedemnástej",
        "osemnástej", "devätnástej", "dvadsiatej", "dvadsiatej prvej", "dvadsiatej druhej", "dvadsiatej tretej",
        "dvadsiatej štvrtej",
    };
    // «o 03:15 UTC» o tretej pätnásť UTC: the zone follows the words.
    std::string_view zone;
    // The zone must go before the hour mark is looked for, since it stands last: "9:00 hod. UTC".
    for (std::string_view z : ZONES) {
        if (text.size() > z.size() && common::ends_with(text, z)) {
            zone = z;
            text.remove_suffix(z.size());
            break;
        }
    }
    bool marked = false;
    for (std::string_view hour_mark : {" hod.", " hod", " h"}) {
        if (common::ends_with(text, hour_mark)) {
            text.remove_suffix(hour_mark.size());
            marked = true;
            break;
        }
    }
    const size_t mark = text.find_first_of(":.");
    // A colon is enough by itself. A point needs an hour mark or the approval of dotted, so "18.05
    // h" is read while "18.05" is not.
    if (mark == std::string_view::npos || (text[mark] == '.' && !marked && !dotted(text))) {
        return std::nullopt;
    }
    // Seconds are looked for only after a colon; in "18.30:15" the minute part becomes "30:15" and
    // fails its length check.
    const size_t seconds_mark = text[mark] == ':' ? text.find(':', mark + 1) : std::string_view::npos;
    const int hour = digits_value(text.substr(0, mark), 1, 2);
    const int minute = digits_value(
        text.substr(mark + 1, seconds_mark == std::string_view::npos ? seconds_mark : seconds_mark - mark - 1), 2, 2);
    const int second = seconds_mark == std::string_view::npos ? 0 : digits_value(text.substr(seconds_mark + 1), 2, 2);
    if ((hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) &&
        !end_of_day(hour, minute, second)) {
        return std::nullopt;
    }
    if (!building()) {
        return std::string();
    }
    std::string out(instrumental ? BETWEEN_HOURS[static_cast<size_t>(hour)] : HOURS[static_cast<size_t>(hour)]);
    if (minute > 0 || seconds_mark != std::string_view::npos) {
        // Minutes below ten get a spoken zero: "1:05" gives "jednej nula päť".
        out += std::string(minute < 10 ? " nula " : " ") + *number::positive(std::to_string(minute));
    } else if (marked) {
        // The noun is said only for a full hour that carried a mark: "9:00 hod." gives "deviatej
        // hodine", "9:30 hod." just "deviatej tridsať". Union::materialize looks for this exact
        // ending to change it to "hodiny".
        out += instrumental ? " hodinou" : " hodine";
    }
    // The seconds counted after the minutes: o desiatej pätnásť a tridsať sekúnd.
    if (seconds_mark != std::string_view::npos) {
        out += " a " + *unit(static_cast<unsigned>(second), "sekunda", "sekundy", "sekúnd");
    }
    return out + std::string(zone);
}

Text dotted(std::string_view text) {
    const size_t point = text.find('.');
    // One or two characters before the point and exactly two after it, so no zone or hour mark may
    // remain.
    if (point == std::string_view::npos || point == 0 || point > 2 || text.size() != point + 3) {
        return std::nullopt;
    }
    const int minute = digits_value(text.substr(point + 1), 2, 2);
    // "00" is allowed, so "18.00" is a time. A malformed minute is -1 and passes this test, but
    // base refuses it below.
    if (minute >= 1 && minute <= 12) {
        return std::nullopt;
    }
    std::string colon(text);
    colon[point] = ':';
    return base(colon);
}

}  // namespace talvex_textnorm::lang::sk::time
