/*
 * Turns written clock times, ranges, times with an am or pm suffix or a zone, and durations into
 * spoken Romanian. time tries one form after another on the same text, and a form that does not
 * fit adds nothing. The forms rest on hour, which limits and words the hour, and, apart from
 * seconds, on core, which reads "h:mm". minute_phrase_count and period_readings count readings
 * without building them, so a phrase added in core itself has to be counted there too. duration
 * stands apart and counts hours and minutes with their nouns.
 */
#include "time.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "money.h"

#include <array>

namespace talvex_textnorm::lang::ro::time {

namespace {

using graph_utils::number;

// Ties two-digit minutes to the words after the hour. A phrase brings its own leading space, or is
// empty, so that it can be joined straight to the hour.
struct MinutePhrase {
    std::string_view minutes;
    std::string_view phrase;
};

// In order; "15" and "30" have two. Every minute below ten has one, so that no clock time
// is left unread.
constexpr std::array<MinutePhrase, 22> MINUTE_PHRASES = {{
    {"00", ""},
    {"01", " și un minut"},
    {"02", " și două minute"},
    {"03", " și trei minute"},
    {"04", " și patru minute"},
    {"05", " și cinci"},
    {"06", " și șase minute"},
    {"07", " și șapte minute"},
    {"08", " și opt minute"},
    {"09", " și nouă minute"},
    {"10", " și zece"},
    {"15", " și un sfert"},
    {"15", " și cincisprezece"},
    {"20", " și douăzeci de minute"},
    {"25", " și douăzeci și cinci de minute"},
    {"30", " și jumătate"},
    {"30", " și treizeci de minute"},
    {"35", " și treizeci și cinci de minute"},
    {"40", " și patruzeci de minute"},
    {"45", " și patruzeci și cinci de minute"},
    {"50", " și cincizeci de minute"},
    {"55", " și cincizeci și cinci de minute"},
}};

// The number of words here multiplies the readings of a suffixed time: one for the morning, two
// for the evening.
const std::array<std::string_view, 1> MORNING = {"dimineața"};
const std::array<std::string_view, 2> EVENING = {"seara", "după-amiaza"};

// Matched by case and by exact ending. No entry ends with another one, so a text matches at most
// one suffix.
constexpr std::array<std::string_view, 4> AM_SUFFIXES = {"am", "a.m.", "AM", "A.M."};
constexpr std::array<std::string_view, 4> PM_SUFFIXES = {"pm", "p.m.", "PM", "P.M."};

struct Zone {
    std::string_view code;
    std::string_view spelled;
};
// The spelled form has blanks between the letters so that they are read one by one. No code begins
// another, so the order of the entries does not matter.
constexpr std::array<Zone, 4> ZONES = {{{"UTC", "U T C"}, {"GMT", "G M T"}, {"CET", "C E T"}, {"EET", "E E T"}}};

// Two ASCII digits with a value up to 59.
bool is_minutes(std::string_view text) {
    // With both characters known to be digits, the first alone settles the limit: "59" passes,
    // "60" fails.
    return text.size() == 2 && common::all_ascii_digits(text) && text[0] <= '5';
}

// Gives the matches in table order: two for "15", none for "12", which core then reads only by its
// number.
std::vector<std::string_view> minute_phrases(std::string_view minutes) {
    std::vector<std::string_view> out;
    for (const MinutePhrase & m : MINUTE_PHRASES) {
        if (m.minutes == minutes) {
            out.push_back(m.phrase);
        }
    }
    return out;
}

// Minutes or seconds of two digits counted with their noun: două minute, douăzeci de secunde.
std::optional<std::string> counted_part(std::string_view digits, std::string_view singular, std::string_view plural,
                                        uint8_t form) {
    if (!is_minutes(digits)) {
        return std::nullopt;
    }
    // The leading zero is dropped before counting, so "02" is counted as "2".
    return money::counted(digits[0] == '0' ? digits.substr(1) : digits, singular, plural, form);
}

// Appends a reading of "h:mm:ss", or nothing unless the text has exactly two colons and its three
// parts can be read.
void seconds(std::vector<std::string> & out, std::string_view text) {
    const size_t first = text.find(':');
    // Without a first colon the search must not go on, as npos + 1 would wrap to 0 and start again
    // at the front.
    const size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) {
        return;
    }
    const std::optional<std::string> hours = hour(text.substr(0, first));
    const std::optional<std::string> minutes =
        counted_part(text.substr(first + 1, second - first - 1), "minut", "minute", graph_utils::NEUTER);
    const std::string_view s = text.substr(second + 1);
    const std::optional<std::string> secs = counted_part(s, "secundă", "secunde", graph_utils::FEMININE);
    // Seconds that cannot be counted are let through only when they are "00", which the readings
    // below leave out.
    if (!hours || !minutes || (!secs && s != "00")) {
        return;
    }
    // One digit of hours is a duration, a race's time: o oră, două minute și trei secunde.
    if (first == 1 && text[0] != '0') {
        // The fixed offset holds because the hour is one digit here and the minutes were found to
        // be two.
        const std::string_view m = text.substr(2, 2);
        std::string words = *money::counted(text.substr(0, 1), "oră", "ore", graph_utils::FEMININE);
        // A comma follows the hours only if seconds come too: "2:05:07" takes ", " and then " și
        // ", while "2:05:00" takes a single " și " and "2:00:05" goes straight from hours to
        // seconds.
        words += m == "00" ? "" : (s == "00" ? " și " : ", ") + *minutes;
        words += s == "00" ? "" : " și " + *secs;
        out.push_back(words);
        return;
    }
    out.push_back(*hours + " și " + *minutes + (s == "00" ? "" : " și " + *secs));
}

// Appends the readings of a clock time, a space and a zone. The text is cut at its first space, so
// the zone and its offset have to follow without another one between them.
void zones(std::vector<std::string> & out, std::string_view text) {
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) {
        return;
    }
    const std::string_view before = text.substr(0, space);
    const std::string_view rest = text.substr(space + 1);
    for (const Zone & zone : ZONES) {
        if (!common::starts_with(rest, zone.code)) {
            continue;
        }
        std::vector<std::string> zone_words;
        const std::string_view tail = rest.substr(zone.code.size());
        if (tail.empty()) {
            zone_words.emplace_back(zone.spelled);
        } else {
            size_t after = 0;
            // The sign is decoded as a whole character because the true minus sign takes several
            // bytes; the offset starts after it.
            const char32_t sign = text::next_char(tail, after);
            const std::string_view offset = tail.substr(after);
            if (sign == '+' || sign == '-' || sign == U'−') {
                const std::string head = std::string(zone.spelled) + (sign == '+' ? " plus " : " minus ");
                // A plain offset, as in "UTC+2", is read as one number; one with a colon, as in
                // "UTC+5:30", is put together below from an hour and its minutes.
                if (const std::optional<std::string> n = number(offset, graph_utils::MASCULINE)) {
                    zone_words.push_back(head + *n);
                }
                const size_t colon = offset.find(':');
                if (colon != std::string_view::npos) {
                    const std::optional<std::string> h = hour(offset.substr(0, colon));
                    const std::string_view m = offset.substr(colon + 1);
                    const std::optional<std::string> n =
                        is_minutes(m) ? number(m, graph_utils::MASCULINE) : std::nullopt;
                    if (h && n) {
                        zone_words.push_back(head + *h + " și " + *n);
                    }
                }
            }
        }
        // Besides the readings of core, a zoned time may be said with "fix" on the full hour, or
        // with the bare minutes and no noun. If the part before the space is no clock time, the
        // list stays empty and the loops below add nothing.
        std::vector<std::string> times;
        const size_t colon = before.find(':');
        if (colon != std::string_view::npos) {
            const std::optional<std::string> h = hour(before.substr(0, colon));
            const std::string_view m = before.substr(colon + 1);
            if (h && m == "00") {
                times.push_back(*h + " fix");
            }
            const std::optional<std::string> n = is_minutes(m) ? number(m, graph_utils::MASCULINE) : std::nullopt;
            if (h && n) {
                times.push_back(*h + " și " + *n);
            }
        }
        for (std::string & t : core(before, false)) {
            times.push_back(std::move(t));
        }
        for (const std::string & t : times) {
            for (const std::string & z : zone_words) {
                out.push_back(t + " " + z);
            }
        }
        return;
    }
}

}  // namespace

// Counts the minute readings core gives: the table phrases, plus one for the number with its noun
// unless the minutes start with a zero. So "15" gives 2 + 1 = 3, "12" gives 1 and "05" gives 1.
size_t minute_phrase_count(std::string_view minutes) {
    if (!is_minutes(minutes)) {
        return 0;
    }
    return minute_phrases(minutes).size() + (minutes[0] != '0' ? 1 : 0);
}

// Returns the matching table entry as the suffix, so that its length tells period_readings how
// much to cut from the end.
std::optional<DayPart> day_part(std::string_view text) {
    for (const std::string_view s : AM_SUFFIXES) {
        if (common::ends_with(text, s)) {
            return DayPart{s, {MORNING.begin(), MORNING.end()}};
        }
    }
    for (const std::string_view s : PM_SUFFIXES) {
        if (common::ends_with(text, s)) {
            return DayPart{s, {EVENING.begin(), EVENING.end()}};
        }
    }
    return std::nullopt;
}

// Words an hour from 0 to 23 written with one or two digits; "7" and "07" read the same. Length
// and digits are checked before the value is worked out, so the indexing stays within the text.
std::optional<std::string> hour(std::string_view text) {
    const std::optional<uint8_t> value =
        text.empty() || text.size() > 2 || !common::all_ascii_digits(text)
            ? std::nullopt
            : std::optional<uint8_t>(static_cast<uint8_t>(text.size() == 1 ? text[0] - '0'
                                                                            : (text[0] - '0') * 10 + text[1] - '0'));
    if (!value || *value > 23) {
        return std::nullopt;
    }
    if (*value == 1) {
        return std::string("unu");
    }
    std::string words = graph_utils::number_value(*value, graph_utils::FEMININE);
    // Hours are feminine save for a final one, so 21 changes from "una" to "unu" at its end, as 1
    // does above.
    if (common::ends_with(words, "una")) {
        words.replace(words.size() - 3, 3, "unu");
    }
    return words;
}

// Reads "h:mm" in a fixed order: the hour alone if asked for, the table phrases, then the counted
// minutes. Whatever follows the first colon must be two digits, so "10:20:30" gives nothing here
// and is left to seconds.
std::vector<std::string> core(std::string_view text, bool hour_alone) {
    std::vector<std::string> out;
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return out;
    }
    const std::string_view minutes = text.substr(colon + 1);
    if (!is_minutes(minutes)) {
        return out;
    }
    std::vector<std::string> phrases;
    // The empty phrase of "00" is what gives a full hour its bare reading when hour_alone is
    // false.
    for (const std::string_view p : minute_phrases(minutes)) {
        phrases.emplace_back(p);
    }
    // Minutes are neuter, and take "de" from twenty on: șaisprezece minute, douăzeci și două de minute.
    if (const std::optional<std::string> n = number(minutes, graph_utils::NEUTER)) {
        // Comparing as text works because both sides are two digits long.
        phrases.push_back(" și " + *n + (minutes >= "20" ? " de minute" : " minute"));
    }
    // The end of a day, "24:00": douăzeci și patru.
    const std::optional<std::string> h = text.substr(0, colon) == "24" && minutes == "00"
                                             ? std::optional<std::string>("douăzeci și patru")
                                             : hour(text.substr(0, colon));
    // "24:30" stops here: only "24:00" gets past the limit of 23 in hour.
    if (phrases.empty() || !h) {
        return out;
    }
    if (hour_alone && minutes == "00") {
        out.push_back(*h);
    }
    for (const std::string & p : phrases) {
        out.push_back(*h + p);
    }
    return out;
}

// Reads "h:mm" as a length of time, with up to 99 hours. A missing colon is refused by the test
// colon > 2, since npos is larger, before the position is used to cut the text.
std::optional<std::string> duration(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == 0 || colon > 2 || !common::all_ascii_digits(text.substr(0, colon)) ||
        !is_minutes(text.substr(colon + 1))) {
        return std::nullopt;
    }
    // "02:30" is counted from "2", and "00:30" becomes "0", which leaves the hours out below.
    const std::string_view hours = colon == 2 && text[0] == '0' ? text.substr(1, 1) : text.substr(0, colon);
    const std::string_view m = text.substr(colon + 1);
    const std::optional<std::string> minutes =
        m == "30" ? std::string("jumătate") : counted_part(m, "minut", "minute", graph_utils::NEUTER);
    // Without hours the minutes stand alone, and "0:00" has no reading.
    if (hours == "0") {
        return m == "00" ? std::nullopt : minutes;
    }
    const std::optional<std::string> counted = money::counted(hours, "oră", "ore", graph_utils::FEMININE);
    return m == "00" ? counted : *counted + " și " + *minutes;
}

// Counts the readings of a clock time with a suffix, as the suffix loop in time builds them. An
// hour without minutes, "7 pm", gives no count here although time reads it.
std::optional<unsigned> period_readings(std::string_view text) {
    const std::optional<DayPart> part = day_part(text);
    if (!part) {
        return std::nullopt;
    }
    const std::string_view rest = graph_utils::drop_space_end(text.substr(0, text.size() - part->suffix.size()));
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos || !hour(rest.substr(0, colon))) {
        return std::nullopt;
    }
    const std::string_view minutes = rest.substr(colon + 1);
    if (!is_minutes(minutes)) {
        return std::nullopt;
    }
    // "10:15 pm" has three minute readings and two evening words, so 6.
    return static_cast<unsigned>(minute_phrase_count(minutes) * part->words.size());
}

// Collects the readings in the order of the steps below; "00:00" has midnight first and then its
// ordinary clock reading.
std::vector<std::string> time(std::string_view text) {
    std::vector<std::string> out;
    if (text == "00:00") {
        out.emplace_back("miezul nopții");
    }
    for (std::string & r : core(text, false)) {
        out.push_back(std::move(r));
    }
    graph_utils::for_each_split(text, graph_utils::DASHES, [&](std::string_view before, std::string_view after) {
        const std::vector<std::string> left = core(graph_utils::drop_space_end(before), true);
        // The right side is read only if the left one is a clock time. Both sides need a colon, so
        // "10-12" is no range here.
        const std::vector<std::string> right = left.empty() ? left : core(graph_utils::drop_space_start(after), true);
        for (const std::string & l : left) {
            for (const std::string & r : right) {
                out.push_back("de la " + l + " la " + r);
            }
        }
    });
    for (const std::array<std::string_view, 4> * group : {&AM_SUFFIXES, &PM_SUFFIXES}) {
        for (const std::string_view suffix : *group) {
            if (!common::ends_with(text, suffix)) {
                continue;
            }
            const std::string_view rest = graph_utils::drop_space_end(text.substr(0, text.size() - suffix.size()));
            std::vector<std::string> readings = core(rest, false);
            // Core needs a colon and hour refuses one, so only one of them can supply readings: "7
            // pm" comes from hour, "7:30 pm" from core.
            if (std::optional<std::string> h = hour(rest)) {
                readings.push_back(std::move(*h));
            }
            // A suffix ends with itself, so day_part finds it and the result can be used without a
            // test.
            const std::optional<DayPart> part = day_part(suffix);
            for (const std::string & r : readings) {
                for (const std::string_view w : part->words) {
                    out.push_back(r + " " + std::string(w));
                }
            }
        }
    }
    seconds(out, text);
    zones(out, text);
    return out;
}

}  // namespace talvex_textnorm::lang::ro::time
