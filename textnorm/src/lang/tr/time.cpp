/*
 * Splits clock times into hour, minute and second and turns them into words. split holds the basic
 * validity rules and takes the mark as an argument, so times written with a colon and with a point
 * go through the same checks. readings tries each pattern on the whole text and collects what
 * fits, while count repeats the same conditions without building words; a pattern added to one has
 * to be added to the other. simple_tag follows the order of readings, since it stands for the
 * first one, and joins its words with common::NBSP. Parts holds views into the caller's text and
 * is valid only as long as that text.
 */
#include "time.h"

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "graph_utils.h"

namespace talvex_textnorm::lang::tr::time {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Compared byte for byte, so the case counts: "EST" and "e.m. est" are separate rows. No text can
// end in two of these forms after a blank, so zone_of finds at most one.
constexpr Pair ZONES[] = {
    {"UTC", "u t c"},      {"GMT", "g m t"},          {"CET", "c e t"},          {"EET", "e e t"},
    {"EST", "e s t"},      {"PST", "p s t"},          {"TSİ", "t s i"},          {"e.m. est", "e s t"},
    {"e.m. cet", "c e t"}, {"e.m.", "öğleden sonra"}, {"ö.s.", "öğleden sonra"}, {"ö.ö.", "öğleden önce"},
};

// All three are read as "saat". Each ends in a blank, and no two can start the same text.
constexpr std::string_view HOUR_PREFIXES[] = {"saat ", "Saat ", "kl. "};

// The parts of H:MM or H:MM:SS; `second` is empty without seconds.
struct Parts {
    // One or two digits up to 23, or "24" in the one form end_of_day accepts.
    std::string_view hour;
    // Exactly two digits, 00 to 59, once split has returned it.
    std::string_view minute;
    std::string_view second;
};

bool is_minute(std::string_view text) {
    // With both characters known to be digits, a first one below '6' is enough to bound the value
    // at 59.
    return text.size() == 2 && common::all_ascii_digits(text) && text[0] < '6';
}

// 24 is an hour only in "24:00", the end of a day.
bool end_of_day(const Parts & p) {
    return p.hour == "24" && p.minute == "00" && p.second.empty();
}

// Returns nothing when the mark is absent or a part is out of range. "10:30" gives 10 and 30,
// "10:30:05" also gives the second, and "10:5" fails because a minute needs two digits.
std::optional<Parts> split(std::string_view text, char mark = ':') {
    const size_t first = text.find(mark);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    Parts p;
    p.hour = text.substr(0, first);
    const size_t second = text.find(mark, first + 1);
    if (second == std::string_view::npos) {
        p.minute = text.substr(first + 1);
    } else {
        p.minute = text.substr(first + 1, second - first - 1);
        p.second = text.substr(second + 1);
        if (p.second.find(mark) != std::string_view::npos || !is_minute(p.second)) {
            return std::nullopt;
        }
    }
    // end_of_day looks at the minute and the second, so this check has to come after they are set.
    // It lets "24:00" through and refuses "24:30" and "24:00:00".
    if ((!valid_hour(p.hour) && !end_of_day(p)) || !is_minute(p.minute)) {
        return std::nullopt;
    }
    return p;
}

// After "saat" a clock time may also be written H.MM ("saat 10.30").
std::optional<Parts> split_after_lead(std::string_view text) {
    // The colon is tried first. With the point the same split applies, so "saat 10.30.15" has
    // seconds too.
    const std::optional<Parts> p = split(text);
    return p ? p : split(text, '.');
}

std::string words_of(const Parts & p) {
    // hour refuses 24, so the end of a day takes the plain cardinal. The dereferences here rely on
    // `p` coming from split.
    std::string out = end_of_day(p) ? *graph_utils::cardinal(p.hour) : *hour(p.hour);
    // A full hour drops its minutes: "14:00" is on dört. With seconds written they stay, or the
    // second would sound like a minute: "14:00:05" is on dört sıfır sıfır sıfır beş.
    if (!(p.minute == "00" && p.second.empty())) {
        out.append(" ").append(*minute(p.minute));
    }
    // Seconds of 00 are not spoken, but they still keep the minutes: "10:00:00" is on sıfır sıfır.
    if (!p.second.empty() && p.second != "00") {
        out.append(" ").append(*minute(p.second));
    }
    return out;
}

// The zone row whose written form ends `text` after a space with a valid time before it.
const Pair * zone_of(std::string_view text, std::string_view & time_part) {
    for (const Pair & zone : ZONES) {
        const std::string_view w = zone.first;
        // The text must be longer than the zone form, which makes the index of the blank before it
        // valid.
        if (text.size() > w.size() && text.substr(text.size() - w.size()) == w &&
            text[text.size() - w.size() - 1] == ' ') {
            time_part = text.substr(0, text.size() - w.size() - 1);
            // `time_part` is also written for a row that fails this test, so a caller may use it
            // only when a row is returned.
            if (valid_base(time_part)) {
                return &zone;
            }
        }
    }
    return nullptr;
}

// A minute or second in name-token form.
void append_minute(std::string & out, std::string_view text) {
    // Expects a valid minute and does not check it: the second character is read directly.
    if (text[0] == '0') {
        out.append("sıfır").append(common::NBSP).append(graph_utils::digit_word(unsigned(text[1] - '0')));
    } else {
        graph_utils::append_positive(out, text, common::NBSP);
    }
}

// The same choices as words_of, with the words joined by common::NBSP. The two must agree, or the
// token from simple_tag would differ from the first reading.
void append_base(std::string & out, const Parts & p) {
    if (end_of_day(p)) {
        graph_utils::append_positive(out, p.hour, common::NBSP);
    } else {
        append_hour(out, p.hour);
    }
    if (!(p.minute == "00" && p.second.empty())) {
        out.append(common::NBSP);
        append_minute(out, p.minute);
    }
    if (!p.second.empty() && p.second != "00") {
        out.append(common::NBSP);
        append_minute(out, p.second);
    }
}

// A clock time with a case suffix ("10:30'da", "saat 14.00'te"): the time before the
// apostrophe and the suffix; false when there is none. The time must end in a digit, so
// that the suffix joins a number word, not a zone ("10:30 UTC'de").
bool suffixed(std::string_view text, std::string_view & time_part, std::string_view & suffix) {
    size_t i = 0;
    while (i < text.size()) {
        // next_char moves `i` past the whole character, so `at` is the start of the apostrophe and
        // `i` the start of the suffix, however many bytes the apostrophe takes.
        const size_t at = i;
        if (cardinal::is_apostrophe(text::next_char(text, i))) {
            time_part = text.substr(0, at);
            suffix = text.substr(i);
            // The first apostrophe decides; the scan does not go on to a later one.
            return !time_part.empty() && common::is_ascii_digit(static_cast<unsigned char>(time_part.back())) &&
                   cardinal::suffix_ok(suffix);
        }
    }
    return false;
}

// H.MM before a case suffix ("20.30'da"): the suffix makes it a clock time, since a decimal
// takes a comma and a grouped number three digits after its point.
std::optional<Parts> dotted(std::string_view time_part) {
    const std::optional<Parts> p = split(time_part, '.');
    // split also accepts H.MM.SS, which is refused here.
    return p && p->second.empty() ? p : std::nullopt;
}

// One end of a range of clock times: H:MM, or H.MM ("10.00-17.00"), since a decimal takes a
// comma.
std::optional<std::string> range_end(std::string_view text) {
    if (const std::optional<Parts> p = split(text)) {
        return words_of(*p);
    }
    const std::optional<Parts> p = dotted(text);
    return p ? std::optional<std::string>(words_of(*p)) : std::nullopt;
}

// HH.MM alone ("14.30", "09.00") when no date reads it: the minutes are 00 or above 12.
std::optional<Parts> dotted_clock(std::string_view text) {
    const std::optional<Parts> p = dotted(text);
    // Both sides have two digits, so comparing them as text orders them as numbers. "14.05" may be
    // the 14th of May and is left out; "14.30" has no month 30 and "09.00" no month 0.
    const bool date = p && p->minute != "00" && p->minute <= "12";
    return p && p->hour.size() == 2 && !end_of_day(*p) && !date ? p : std::nullopt;
}

}  // namespace

bool is_dotted_clock(std::string_view text) {
    return dotted_clock(text).has_value();
}

bool dotted_suffixed(std::string_view text) {
    std::string_view time_part, suffix;
    return suffixed(text, time_part, suffix) && dotted(time_part);
}

bool dotted_range(std::string_view text) {
    bool found = false;
    graph_utils::for_each_dash(text, [&](std::string_view left, std::string_view right) {
        // The text may be cut at more than one dash, and one cut with a time on both sides is
        // enough.
        found |= dotted(left) && dotted(right);
    });
    return found;
}

bool valid_hour(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return false;
    }
    // The length is 1 or 2 here, so the second digit is read only when there is one.
    const unsigned v = text.size() == 1 ? unsigned(text[0] - '0') : unsigned((text[0] - '0') * 10 + (text[1] - '0'));
    return v <= 23;
}

std::optional<std::string> hour(std::string_view text) {
    if (!valid_hour(text)) {
        return std::nullopt;
    }
    // Midnight written in full keeps both zeros; this must come before the leading zero is
    // dropped, which would leave a single one.
    if (text == "00") {
        return std::string("sıfır sıfır");
    }
    // "07" is read like "7", yedi, unlike a minute, where the zero is spoken.
    if (text.size() == 2 && text[0] == '0') {
        text.remove_prefix(1);
    }
    return graph_utils::cardinal(text);
}

std::optional<std::string> minute(std::string_view text) {
    if (!is_minute(text)) {
        return std::nullopt;
    }
    // "05" is sıfır beş and "30" is otuz; "00" is sıfır sıfır.
    return text[0] == '0' ? graph_utils::digit_sequence(text) : graph_utils::cardinal(text);
}

bool valid_base(std::string_view text) {
    return split(text).has_value();
}

std::optional<std::string> base(std::string_view text) {
    const std::optional<Parts> p = split(text);
    if (!p) {
        return std::nullopt;
    }
    return words_of(*p);
}

size_t zone_count(std::string_view text) {
    std::string_view time_part;
    return zone_of(text, time_part) != nullptr ? 1 : 0;
}

// The same three cases as hour. An invalid hour returns false and leaves the buffer as it was.
bool append_hour(std::string & buffer, std::string_view text) {
    if (!valid_hour(text)) {
        return false;
    }
    if (text == "00") {
        buffer.append("sıfır").append(common::NBSP).append("sıfır");
        return true;
    }
    if (text.size() == 2 && text[0] == '0') {
        text.remove_prefix(1);
    }
    return graph_utils::append_positive(buffer, text, common::NBSP);
}

std::vector<std::string> readings(std::string_view text) {
    std::vector<std::string> out;
    auto with_zone = [&](std::string_view lead, std::string_view t) {
        std::string_view time_part;
        if (const Pair * zone = zone_of(t, time_part)) {
            // zone_of returns a row only after valid_base has accepted the time, so base has a
            // value here.
            out.push_back(std::string(lead) + *base(time_part) + " " + std::string(zone->second));
        }
    };
    if (std::optional<std::string> b = base(text)) {
        out.push_back(std::move(*b));
    }
    with_zone("", text);
    // After a prefix the rest may be a bare hour, a time or a time with a zone: "saat 10" is saat
    // on and "saat 10.30" is saat on otuz.
    for (const std::string_view prefix : HOUR_PREFIXES) {
        if (!common::starts_with(text, prefix)) {
            continue;
        }
        const std::string_view rest = text.substr(prefix.size());
        if (std::optional<std::string> h = hour(rest)) {
            out.push_back("saat " + *h);
        }
        if (const std::optional<Parts> p = split_after_lead(rest)) {
            out.push_back("saat " + words_of(*p));
        }
        with_zone("saat ", rest);
    }
    graph_utils::for_each_dash(text, [&](std::string_view left, std::string_view right) {
        const std::optional<std::string> l = range_end(left);
        const std::optional<std::string> r = range_end(right);
        if (l && r) {
            // "10.00-17.00" is on ila on yedi; both ends have to be times.
            out.push_back(*l + " ila " + *r);
        }
    });
    if (const std::optional<Parts> p = dotted_clock(text)) {
        out.push_back(words_of(*p));
    }
    std::string_view time_part, suffix;
    if (suffixed(text, time_part, suffix)) {
        // The time part was cut at the first apostrophe and holds none itself, so the recursion
        // goes one level deep.
        for (const std::string & r : readings(time_part)) {
            out.push_back(cardinal::join_suffix(r, suffix));
        }
        // Needed for times that dotted_clock leaves to dates, such as "8.05'te". A time like
        // "20.30" is read by both this and the recursion, and count adds both as well.
        if (const std::optional<Parts> p = dotted(time_part)) {
            out.push_back(cardinal::join_suffix(words_of(*p), suffix));
        }
    }
    return out;
}

size_t count(std::string_view text) {
    size_t n = (valid_base(text) ? 1 : 0) + zone_count(text);
    for (const std::string_view prefix : HOUR_PREFIXES) {
        if (common::starts_with(text, prefix)) {
            const std::string_view rest = text.substr(prefix.size());
            n += (valid_hour(rest) ? 1 : 0) + (split_after_lead(rest) ? 1 : 0) + zone_count(rest);
        }
    }
    graph_utils::for_each_dash(text, [&](std::string_view left, std::string_view right) {
        // The same test as range_end, without the words.
        const auto clock = [](std::string_view t) { return split(t) || dotted(t); };
        n += clock(left) && clock(right) ? 1 : 0;
    });
    n += dotted_clock(text) ? 1 : 0;
    std::string_view time_part, suffix;
    if (suffixed(text, time_part, suffix)) {
        n += count(time_part) + (dotted(time_part) ? 1 : 0);
    }
    return n;
}

std::optional<std::string> simple_tag(std::string_view text) {
    std::string words;
    // A bare time comes first, as in readings. Zones, ranges and case suffixes fit none of the
    // branches here and return nothing.
    if (const std::optional<Parts> p = split(text)) {
        append_base(words, *p);
        return "name: \"" + words + "\"";
    }
    std::string_view rest;
    if (text.size() > 4 && (common::starts_with(text, "saat ") || common::starts_with(text, "Saat "))) {
        rest = text.substr(5);
    } else if (text.size() >= 4 && common::starts_with(text, "kl. ")) {
        rest = text.substr(4);
    } else {
        return std::nullopt;
    }
    words.append("saat").append(common::NBSP);
    // The bare hour goes before the clock time, in the order readings pushes them.
    if (valid_hour(rest)) {
        append_hour(words, rest);
    } else if (const std::optional<Parts> p = split_after_lead(rest)) {
        append_base(words, *p);
    } else {
        return std::nullopt;
    }
    return "name: \"" + words + "\"";
}

}  // namespace talvex_textnorm::lang::tr::time
