/*
 * Reads clock times and adds each reading as a weighted candidate with its tag text. classify
 * first takes a time zone off the end, then tries ranges, map scales, AM and PM marks, Bengali
 * endings and the plain time in turn; one match does not stop the others. All of them look up the
 * written hour, minute and second in tables that are loaded once, so a spelling that is no key
 * there gives no reading. The words found are views into those tables, which live as long as the
 * program.
 */
#include "time.h"

#include "../../embedded.h"
#include "../common.h"
#include "date.h"
#include "lazy.h"
#include "numbers.h"
#include "text_util.h"

namespace talvex_textnorm::lang::bn::time {

namespace {

constexpr int32_t ID = 5;

struct Zone {
    std::string_view key;
    std::string_view spoken;
};

constexpr Zone TIME_ZONES[] = {
    {"UTC", "ইউ টি সি"}, {"GMT", "জি এম টি"}, {"BST", "বি এস টি"},    {"IST", "আই এস টি"},
    {"EST", "ই এস টি"},  {"EDT", "ই ডি টি"},  {"CST", "সি এস টি"},    {"CDT", "সি ডি টি"},
    {"MST", "এম এস টি"}, {"MDT", "এম ডি টি"}, {"PST", "পি এস টি"},    {"PDT", "পি ডি টি"},
    {"CET", "সি ই টি"},  {"CEST", "সি ই এস টি"}, {"JST", "জে এস টি"}, {"KST", "কে এস টি"},
};

struct HalfDay {
    std::string_view mark;
    bool             pm;
};

constexpr HalfDay HALF_DAY_SUFFIXES[] = {
    {"am", false}, {"AM", false}, {"a.m.", false}, {"A.M.", false}, {"এএম", false},
    {"pm", true},  {"PM", true},  {"p.m.", true},  {"P.M.", true},  {"পিএম", true},
};

// An ending after a clock time, and the words that take it after the hour alone and after
// the minutes: ১০:০০টায় is দশটায়, ১০:৩০-এ দশটা ত্রিশ মিনিটে. The minute word itself
// follows only a time with minutes; before মিনিটে ("at") and টায় the time may be written
// with a point (১০.৩০ মিনিটে, ৯.৩০টায়).
struct Ending {
    // A match is made on the exact bytes at the end of the text, so the forms with and without a
    // hyphen have entries of their own.
    std::string_view written;
    std::string_view after_hour;
    std::string_view after_minutes;
    bool             minute_word = false;
    bool             point = false;
};

constexpr Ending ENDINGS[] = {
    {"টায়", "টায়", " মিনিটে", false, true}, {"-টায়", "টায়", " মিনিটে", false, true}, {"-এ", "টায়", " মিনিটে"},
    {"-তে", "টায়", " মিনিটে"},
    {"টা", "টা", " মিনিট"},     {"-টা", "টা", " মিনিট"},     {"-এর", "টার", " মিনিটের"}, {"-র", "টার", " মিনিটের"},
    {"মিনিটে", "", " মিনিটে", true, true}, {"মিনিটের", "", " মিনিটের", true}, {"মিনিট", "", " মিনিট", true},
};

// Expects an hour from 0 to 23. What the tests leave over, 20 to 23 and 0 to 3, is night.
std::string_view day_period(int hour) {
    if (hour >= 4 && hour <= 5) {
        return "ভোর";
    }
    if (hour >= 6 && hour <= 11) {
        return "সকাল";
    }
    if (hour >= 12 && hour <= 15) {
        return "দুপুর";
    }
    if (hour >= 16 && hour <= 17) {
        return "বিকাল";
    }
    if (hour >= 18 && hour <= 19) {
        return "সন্ধ্যা";
    }
    return "রাত";
}

struct Tables {
    date::Map hours = date::rows(talvex_textnorm_data("bn-hours.tsv"));
    date::Map minutes = date::rows(talvex_textnorm_data("bn-minutes.tsv"));
    date::Map seconds = date::rows(talvex_textnorm_data("bn-seconds.tsv"));
};

const Tables & tables() {
    // Built on the first call and kept until the program ends, which lets HourMinute and Plain
    // hold views of the words without owning them.
    static const Tables t;
    return t;
}

// The key must match a row exactly, so the rows of the table set the range of valid numbers and
// their spellings; no arithmetic check is made here.
std::optional<std::string_view> find(const date::Map & map, std::string_view key) {
    const auto it = map.find(std::string(key));
    return it == map.end() ? std::nullopt : std::optional<std::string_view>(it->second);
}

bool is_zero_pair(std::string_view part) {
    // Both digits must be of the same script, and a single zero is not taken. Callers use this to
    // tell minutes or seconds that go unsaid from ones that are unknown.
    return part == "00" || part == "০০";
}

// One end of a range: দশটা, or দশটা ত্রিশ মিনিট.
std::string spoken_side(const HourMinute & side) {
    std::string text = std::string(side.hour) + "টা";
    if (side.minute) {
        text += " " + std::string(*side.minute) + " মিনিট";
    }
    return text;
}

std::string zone_field(std::string_view spoken) {
    // The blank in front lets callers append the result straight after the last field of an open
    // tag.
    std::string text = " ";
    common::field(text, "zone", spoken);
    return text;
}

// The seconds' words before an ending, as the minutes' words take it: সেকেন্ডে for মিনিটে.
std::string seconds_ending(std::string_view after_minutes) {
    constexpr std::string_view MINUTE = "মিনিট";
    std::string ending(after_minutes);
    const size_t at = ending.find(MINUTE);
    // Only the stem is replaced, so the case ending stays: " মিনিটের" becomes " সেকেন্ডের".
    return at == std::string::npos ? ending : ending.replace(at, MINUTE.size(), "সেকেন্ড");
}

void with_ending(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // The loop goes on after a match because endings overlap: "১০:০০-টা" ends in both "টা" and
    // "-টা". The shorter one leaves "১০:০০-", whose hyphen spoils the minutes, and the longer one
    // leaves a time that parses.
    for (const Ending & e : ENDINGS) {
        if (!common::ends_with(text, e.written)) {
            continue;
        }
        std::string_view written = trim_blanks_right(text.substr(0, text.size() - e.written.size()));
        // Seconds after the minutes take the ending (১০:৩০:১৫-এ); zero seconds are left unsaid.
        std::optional<std::string_view> second;
        // Two different colon positions mean that seconds are present. They are cut off here
        // because parse_plain_hm takes everything after the first colon as minutes: "১০:৩০:১৫"
        // leaves "১০:৩০" and the second ১৫.
        if (const size_t last = written.rfind(':'); last != std::string_view::npos && written.find(':') != last) {
            const std::string_view seconds = written.substr(last + 1);
            second = is_zero_pair(seconds) ? std::nullopt : find(tables().seconds, seconds);
            // A written minute word cannot follow seconds, and seconds that are neither zero nor
            // in the table spoil the reading.
            if (e.minute_word || (!second && !is_zero_pair(seconds))) {
                continue;
            }
            written = written.substr(0, last);
        }
        std::optional<HourMinute> clock;
        if (const size_t dot = e.point ? written.find('.') : std::string_view::npos;
            dot != std::string_view::npos && written.find(':') == std::string_view::npos) {
            // The point is turned into a colon, so ৯.৩০ is parsed as ৯:৩০. The joined string is a
            // temporary, but the result refers to the tables and not to it, so clock stays valid.
            clock = parse_plain_hm(std::string(written.substr(0, dot)) + ":" + std::string(written.substr(dot + 1)));
        } else {
            clock = parse_plain_hm(written);
        }
        // "১০:০০ মিনিটে" has no minutes to say and is dropped here. This is why the minute-word
        // entries can leave after_hour empty.
        if (!clock || (e.minute_word && !clock->minute)) {
            continue;
        }
        out.push_back({lazy::tag([&] {
                           std::string spoken(clock->hour);
                           // With seconds the ending moves to them and the minutes keep their bare
                           // form: ১০:৩০:১৫-এ is দশটা ত্রিশ মিনিট পনেরো সেকেন্ডে. With zero
                           // minutes the middle part falls away.
                           if (second) {
                               spoken += "টা";
                               if (clock->minute) {
                                   spoken += " " + std::string(*clock->minute) + " মিনিট";
                               }
                               spoken += " " + std::string(*second) + seconds_ending(e.after_minutes);
                           } else if (clock->minute) {
                               spoken += "টা " + std::string(*clock->minute) + std::string(e.after_minutes);
                           } else {
                               spoken += e.after_hour;
                           }
                           std::string tag;
                           common::TagWriter writer(tag, "time");
                           writer.field("morphosyntactic_features", spoken);
                           writer.close();
                           return tag;
                       }),
                       end, 1100000, ID});
    }
}

// Reads a time closed by an AM or PM mark. The mark itself is not spoken: together with the hour
// it chooses the part of the day, which goes into the suffix field.
void half_day(std::string_view text, std::string_view zone, size_t end, std::vector<lattice::Candidate> & out) {
    const Tables & t = tables();
    for (const HalfDay & suffix : HALF_DAY_SUFFIXES) {
        if (!common::ends_with(text, suffix.mark)) {
            continue;
        }
        const std::optional<Parts> parts = time_parts(trim_blanks_right(text.substr(0, text.size() - suffix.mark.size())));
        // "7 pm": with the half of the day the hour may stand alone.
        if (!parts || parts->hours.empty()) {
            continue;
        }
        int value = 0;
        bool digits = true;
        for (const char32_t c : text::decode_utf8(parts->hours)) {
            // The bound keeps value from overflowing on a long run of digits: once it has reached
            // 100, the next digit clears the flag, and the text is refused below.
            digits = digits && numbers::is_digit(c) && value < 100;  // (an hour has two digits at most)
            value = digits ? value * 10 + numbers::digit_value(c) : 0;
        }
        const std::optional<std::string_view> hour = find(t.hours, parts->hours);
        // Only hours of the twelve-hour clock pass, so "13 pm" and "0 am" give nothing even where
        // the table knows the hour.
        if (!digits || value < 1 || value > 12 || !hour) {
            continue;
        }
        // Twelve counts as zero before the half day is added: 12 am is hour 0, night, 12 pm is
        // hour 12, noon, and 7 pm is hour 19, evening.
        const std::string_view period = day_period(value % 12 + (suffix.pm ? 12 : 0));
        const std::optional<std::string_view> minute =
            parts->minutes ? find(t.minutes, *parts->minutes) : std::optional<std::string_view>();
        std::optional<std::string_view> second;
        int64_t weight = 1390000;
        if (parts->seconds) {
            second = find(t.seconds, *parts->seconds);
            // Once seconds are written, both lookups must succeed; the exception for zero minutes
            // below holds only for times without seconds.
            if (!minute || !second) {
                continue;
            }
            weight = 1090000;
        } else if (!minute && parts->minutes && !is_zero_pair(*parts->minutes)) {
            continue;
        }
        out.push_back({lazy::tag([&] {
                           std::string tag;
                           common::TagWriter writer(tag, "time");
                           writer.field("suffix", period);
                           writer.field("hours", *hour);
                           if (minute) {
                               writer.field("minutes", *minute);
                           }
                           if (second) {
                               writer.field("seconds", *second);
                           }
                           tag += zone;
                           writer.close();
                           return tag;
                       }),
                       end, weight, ID});
    }
}

}  // namespace

std::optional<Parts> time_parts(std::string_view text) {
    const std::vector<std::string_view> parts = common::split(text, ':');
    if (parts.size() > 3) {
        return std::nullopt;
    }
    // The parts are views into the caller's text and are not checked for digits or range; that is
    // left to the table lookups. More than two colons give nothing.
    Parts p{parts[0], std::nullopt, std::nullopt};
    if (parts.size() > 1) {
        p.minutes = parts[1];
    }
    if (parts.size() > 2) {
        p.seconds = parts[2];
    }
    return p;
}

std::optional<HourMinute> parse_plain_hm(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string_view> hour = find(tables().hours, text.substr(0, colon));
    const std::string_view after = text.substr(colon + 1);
    if (!hour) {
        return std::nullopt;
    }
    // Zero minutes are valid but unsaid, so they come back as a missing minute; a failed parse is
    // a missing HourMinute instead.
    if (is_zero_pair(after)) {
        return HourMinute{*hour, std::nullopt};
    }
    const std::optional<std::string_view> minute = find(tables().minutes, after);
    if (!minute) {
        return std::nullopt;
    }
    return HourMinute{*hour, minute};
}

std::optional<Plain> plain_time(std::string_view text) {
    const std::optional<Parts> parts = time_parts(text);
    if (!parts || !parts->minutes) {
        return std::nullopt;
    }
    const Tables & t = tables();
    const std::optional<std::string_view> hour = find(t.hours, parts->hours);
    if (!hour) {
        return std::nullopt;
    }
    // The extra weight falls as the time gets more complete: "10:30" keeps 300000, "10:00:15" and
    // "10:30:00" keep 100000, and "10:30:15" ends at 0.
    Plain reading{*hour, std::nullopt, std::nullopt, parts->seconds ? 100000 : 300000};
    if (!is_zero_pair(*parts->minutes)) {
        reading.minute = find(t.minutes, *parts->minutes);
        if (!reading.minute) {
            return std::nullopt;
        }
    }
    if (parts->seconds && !is_zero_pair(*parts->seconds)) {
        reading.second = find(t.seconds, *parts->seconds);
        if (!reading.second) {
            return std::nullopt;
        }
        if (reading.minute) {
            reading.extra = 0;
        }
    }
    return reading;
}

std::string render_plain(const Plain & reading, std::string_view zone) {
    // The fields go out in the order in which the time verbalizer takes them, with the zone last;
    // zone brings its own leading blank.
    std::string tag = "time { ";
    common::field(tag, "hours", reading.hour);
    if (reading.minute) {
        tag += " ";
        common::field(tag, "minutes", *reading.minute);
    }
    if (reading.second) {
        tag += " ";
        common::field(tag, "seconds", *reading.second);
    }
    tag += zone;
    tag += " }";
    return tag;
}

bool half_day_marked(std::string_view text) {
    return std::any_of(std::begin(HALF_DAY_SUFFIXES), std::end(HALF_DAY_SUFFIXES),
                       [&](const HalfDay & suffix) { return common::ends_with(text, suffix.mark); });
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    text = text::trim_lattice_space(text);
    std::string zone;
    for (const Zone & z : TIME_ZONES) {
        // The blank before the key is required, which keeps "EST" from matching inside "10:30
        // CEST". The size test comes first so that the index below cannot go under zero.
        if (text.size() > z.key.size() && common::ends_with(text, z.key) &&
            text[text.size() - z.key.size() - 1] == ' ') {
            text = text::trim_lattice_space(text.substr(0, text.size() - z.key.size()));
            zone = lazy::tag([&z] { return zone_field(z.spoken); });
            break;
        }
    }
    for (const std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
        // Only the first dash of each kind is tried, and both sides must be full hour and minute
        // times: "10:00-11:30" is a range, "10-11:30" is not.
        const size_t at = text.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::optional<HourMinute> left = parse_plain_hm(text::trim_lattice_space(text.substr(0, at)));
        const std::optional<HourMinute> right = parse_plain_hm(text::trim_lattice_space(text.substr(at + dash.size())));
        if (left && right) {
            out.push_back({lazy::tag([&] {
                               std::string tag;
                               common::TagWriter writer(tag, "time");
                               writer.field("morphosyntactic_features",
                                            spoken_side(*left) + " থেকে " + spoken_side(*right));
                               tag += zone;
                               writer.close();
                               return tag;
                           }),
                           end, 1050000, ID});
        }
    }
    // A map's scale, one to a grouped number or one of three digits or more, is no clock
    // time: 1:50,000 এক অনুপাত পঞ্চাশ হাজার.
    const size_t colon = text.find(':');
    const std::string_view right = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    // Without a colon the right side is empty, so a bare "1" fails the second test. Characters are
    // counted and not bytes, because the two Bengali digits of ১:৩০ already take six bytes; "1:30"
    // stays a clock time and "1:500" is a scale.
    if ((text.substr(0, colon) == "1" || text.substr(0, colon) == "১") &&
        (right.find(',') != std::string_view::npos || text::decode_utf8(right).size() >= 3)) {
        numbers::for_each_graph(right, [&](numbers::Reading r) {
            out.push_back({lazy::tag([&] {
                               std::string tag;
                               common::TagWriter writer(tag, "time");
                               writer.field("morphosyntactic_features", "এক অনুপাত " + r.text);
                               writer.close();
                               return tag;
                           }),
                           end, 1100000 + r.weight, ID});
        });
    }
    half_day(text, zone, end, out);
    with_ending(text, end, out);
    // The text has lost its zone by now, so the zone is handed over separately and joined to the
    // tag again.
    if (const std::optional<Plain> reading = plain_time(text)) {
        out.push_back({lazy::tag([&] { return render_plain(*reading, zone); }), end, 1100000 + reading->extra, ID});
    }
}

}  // namespace talvex_textnorm::lang::bn::time
