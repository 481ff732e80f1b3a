/*
 * Reads the pieces of Tamil dates, clock times and zone offsets, and returns words or tag fields,
 * or none where the text does not fit. The word lists are embedded tables, built on first use and
 * then shared as views into the embedded text. For a time, `parse` cuts the text into a zone, a
 * period mark and parts, `recognize_clock` judges the parts and sets the weight, and `clock` looks
 * up the words and writes the tag. `spoken_clock` takes the words back out of that tag, so the two
 * must agree on field names and quoting.
 */
#include "date_time.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "fraction.h"
#include "number.h"

#include <vector>

namespace talvex_textnorm::lang::ta::date_time {

namespace {

// Built once, on the first call, by the function-local static. Keys and values are views, so the
// embedded text has to outlive the table; the other tables here work the same way.
const Table & month_names() {
    static const Table t = table(talvex_textnorm_data("ta-month-names.tsv"));
    return t;
}
const Table & eras() {
    static const Table t = table(talvex_textnorm_data("ta-eras.tsv"));
    return t;
}
const Table & months() {
    static const Table t = table(talvex_textnorm_data("ta-month-numbers.tsv"));
    return t;
}
const Table & hours() {
    static const Table t = table(talvex_textnorm_data("ta-time-hours.tsv"));
    return t;
}
const Table & minutes() {
    static const Table t = table(talvex_textnorm_data("ta-time-minutes.tsv"));
    return t;
}
// Seconds read like minutes.
const Table & seconds() {
    return minutes();
}

// A missing key gives none, which the callers pass on as "no reading" instead of using an empty
// word.
std::optional<std::string_view> find(const Table & t, std::string_view key) {
    const auto found = t.find(key);
    if (found == t.end()) {
        return std::nullopt;
    }
    return found->second;
}

// The zones in the order they are tested at the end of a text.
const std::vector<std::pair<std::string_view, std::string_view>> & zones() {
    static const auto rows = [] {
        std::vector<std::pair<std::string_view, std::string_view>> built;
        common::for_each_line(talvex_textnorm_data("ta-time-zones.tsv"), [&](std::string_view line) {
            const size_t tab = line.find('\t');
            // A line without a tab is skipped. The rows stay in file order because `parse` and
            // `zone_offset` take the first zone that matches, so of two zones where one ends or
            // begins the other, the longer must stand first in the data.
            if (tab != std::string_view::npos) {
                built.emplace_back(line.substr(0, tab), line.substr(tab + 1));
            }
        });
        return built;
    }();
    return rows;
}

constexpr std::string_view LONG_MARKS[] = {"a.m.", "A.M.", "p.m.", "P.M."};
constexpr std::string_view SHORT_MARKS[] = {"am", "AM", "Am", "pm", "PM", "Pm"};

// The slices of one clock text. `zone` holds the words from the table, while `mark` holds the
// spelling that was matched; `parts` are views into the parsed text and live no longer than it
// does.
struct Clock {
    std::optional<std::string_view> zone;
    std::optional<std::string_view> mark;
    std::vector<std::string_view>   parts;
};

// Peels the text from its end: zone, then period mark, then the numeric parts. "5:30 pm IST" with
// IST in the zone table leaves "5:30 pm", then "5:30", then the parts "5" and "30". Nothing is
// validated here, but `parts` holds at least one element on return, possibly an empty one, so
// callers may read `parts[0]`.
Clock parse(std::string_view text) {
    Clock clock;
    std::string_view rest = text;
    for (const auto & zone : zones()) {
        const size_t n = zone.first.size();
        // The zone needs a blank before it and at least one byte before that blank, hence n + 2.
        // The blank goes with the zone, so the mark is then at the very end of `rest`.
        if (common::ends_with(text, zone.first) && text.size() >= n + 2 && text[text.size() - n - 1] == ' ') {
            clock.zone = zone.second;
            rest = text.substr(0, text.size() - n - 1);
            break;
        }
    }
    // Takes the first mark that fits and ignores later ones, since `clock.mark` is then set. One
    // blank before the mark is dropped too, so "5 pm" and "5pm" leave the same "5".
    const auto strip_mark = [&](std::string_view mark) {
        if (!clock.mark && common::ends_with(rest, mark)) {
            clock.mark = mark;
            rest.remove_suffix(mark.size());
            if (!rest.empty() && rest.back() == ' ') {
                rest.remove_suffix(1);
            }
        }
    };
    for (std::string_view mark : LONG_MARKS) {
        strip_mark(mark);
    }
    for (std::string_view mark : SHORT_MARKS) {
        strip_mark(mark);
    }
    // With a period mark one point may part the hours and two minute digits (5.30 pm).
    const size_t point = rest.find('.');
    // In "5.30" the point is at 1 and 1 + 3 equals the size of 4, so exactly two bytes follow it.
    // Without a mark the text stays whole, and "5.30" then fails as an hour.
    if (clock.mark && rest.find(':') == std::string_view::npos && point != std::string_view::npos &&
        point + 3 == rest.size()) {
        clock.parts = {rest.substr(0, point), rest.substr(point + 1)};
        return clock;
    }
    size_t at = 0;
    for (;;) {
        const size_t colon = rest.find(':', at);
        clock.parts.push_back(rest.substr(at, colon == std::string_view::npos ? rest.npos : colon - at));
        if (colon == std::string_view::npos) {
            break;
        }
        at = colon + 1;
    }
    return clock;
}

// One or two digits whose value is at most `max`.
bool small_value(std::string_view part, uint32_t max) {
    const auto v = numeric_value(part, 2);
    return v && v->value <= max;
}

// Minutes and seconds are written with two digits: "2:1" is a score.
bool clock_field(std::string_view part) {
    const auto v = numeric_value(part, 2);
    return v && v->digits == 2 && v->value <= 59;
}

// Decides whether the minutes go unsaid. After a period mark just the ASCII "00" counts; without
// one, two Tamil zeros count as well.
bool zero_minutes(bool marked, std::string_view minutes) {
    if (marked) {
        return minutes == "00";
    }
    const auto v = numeric_value(minutes, 2);
    return v && v->digits == 2 && v->value == 0;
}

// Cuts the value that stands between `prefix`, which includes the opening quote, and the next
// quote. The result is a view into `tag`, so the tag must stay alive while it is used.
std::optional<std::string_view> field_value(std::string_view tag, std::string_view prefix) {
    const size_t at = tag.find(prefix);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t from = at + prefix.size();
    const size_t quote = tag.find('"', from);
    if (quote == std::string_view::npos) {
        return std::nullopt;
    }
    return tag.substr(from, quote - from);
}

}  // namespace

// The hour is on the 12-hour clock, so 12 needs its own place: 12 am falls to இரவு with 1 to 4,
// and 12 pm joins 1 to 4 as மதியம். In the afternoon 5 to 7 give மாலை and 8 to 11 give இரவு.
std::string_view day_period(bool afternoon, uint32_t h) {
    if (!afternoon) {
        return h >= 5 && h <= 11 ? "காலை" : "இரவு";
    }
    if (h <= 4 || h == 12) {
        return "மதியம்";
    }
    return h <= 7 ? "மாலை" : "இரவு";
}

Table table(std::string_view text) {
    Table built;
    common::for_each_line(text, [&](std::string_view line) {
        const size_t tab = line.find('\t');
        if (tab != std::string_view::npos) {
            // `emplace` leaves an existing key alone, which is what makes the first line of a key
            // win. The views point into `text`, so it must outlive the table.
            built.emplace(line.substr(0, tab), line.substr(tab + 1));
        }
    });
    return built;
}

std::optional<std::string_view> named_month(std::string_view word) {
    return find(month_names(), word);
}

std::optional<std::string_view> era(std::string_view word) {
    return find(eras(), word);
}

std::optional<std::string> ascii(std::string_view text) {
    return fraction::ascii(text);
}

// The digits are folded before the lookup, so the table needs its keys in ASCII digits only.
std::optional<std::string_view> month(std::string_view text) {
    const auto folded = ascii(text);
    return folded ? find(months(), *folded) : std::nullopt;
}

// Accepts Tamil and ASCII digits, even mixed, and keeps the count apart from the value: "05" gives
// value 5, first digit 0 and two digits. A text with more than `max_digits` digits, or more than
// four, is refused and not cut short, so the value stays at or below 9999.
std::optional<NumericValue> numeric_value(std::string_view text, int max_digits) {
    if (text.empty()) {
        return std::nullopt;
    }
    NumericValue v;
    size_t       i = 0;
    while (i < text.size()) {
        const int d = number::digit_value(text::next_char(text, i));
        if (d < 0 || v.digits >= 4 || v.digits >= max_digits) {
            return std::nullopt;
        }
        if (v.digits == 0) {
            v.first_digit = static_cast<uint8_t>(d);
        }
        v.value = v.value * 10 + static_cast<uint32_t>(d);
        ++v.digits;
    }
    return v;
}

std::optional<std::string> day(std::string_view text) {
    const auto folded = ascii(text);
    if (!folded || folded->empty() || folded->size() > 2) {
        return std::nullopt;
    }
    // At most two ASCII digits are left at this point, so `stoi` cannot fail or overflow. Writing
    // the value out again drops a leading zero: "05" is read as "5".
    const int value = std::stoi(*folded);
    if (value < 1 || value > 31) {
        return std::nullopt;
    }
    const auto reading = number::cardinal(std::to_string(value));
    if (!reading || reading->digit_by_digit) {
        return std::nullopt;
    }
    return reading->words;
}

// Once a dash is found the text is a range or nothing; it does not fall back to a single day.
// "12–15" gives both days with முதல் between them.
std::optional<std::string> days(std::string_view text) {
    for (const std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        const auto from = day(text.substr(0, at));
        const auto to = from ? day(text.substr(at + dash.size())) : std::nullopt;
        const auto first = numeric_value(text.substr(0, at), 2);
        const auto last = numeric_value(text.substr(at + dash.size()), 2);
        // `to` is none when the first day failed, so testing it covers both ends. The range must
        // rise: "15-12" and "12-12" are refused.
        if (!to || !first || !last || first->value >= last->value) {
            return std::nullopt;
        }
        return *from + " முதல் " + *to;
    }
    return day(text);
}

// A year has one to four digits and no leading zero. With `strict` it needs all four and must
// begin with 1 or 2, so "850" passes only when `strict` is false.
std::optional<std::string> year(std::string_view text, bool strict) {
    const auto folded = ascii(text);
    if (!folded || folded->empty() || folded->size() > 4 || (*folded)[0] == '0') {
        return std::nullopt;
    }
    if (strict && (folded->size() != 4 || ((*folded)[0] != '1' && (*folded)[0] != '2'))) {
        return std::nullopt;
    }
    const auto reading = number::cardinal(*folded);
    if (!reading || reading->digit_by_digit) {
        return std::nullopt;
    }
    return reading->words;
}

void push_field(std::string & out, std::string_view name, std::string_view value) {
    common::field(out, name, value);
}

std::string fld(std::string_view name, std::string_view value) {
    std::string out;
    push_field(out, name, value);
    return out;
}

// Decides whether the text is a clock time, without looking up words. The weight depends on the
// form: 0.0 with seconds, 0.3 for plain hours and minutes, and -0.1 with a period mark.
std::optional<ClockShape> recognize_clock(std::string_view text) {
    const Clock c = parse(text);
    if (c.parts.size() > 3 || c.parts[0].empty() || !small_value(c.parts[0], 24)) {
        return std::nullopt;
    }
    if (c.mark) {
        const auto h = numeric_value(c.parts[0], 2);
        // A period mark calls for an ASCII hour from 1 to 12 and no seconds. `h` can be
        // dereferenced because `small_value` has already parsed the same part.
        if (c.parts.size() == 3 || h->value < 1 || h->value > 12 || !common::all_ascii_digits(c.parts[0])) {
            return std::nullopt;
        }
    }
    if (c.parts.size() >= 2 && !clock_field(c.parts[1])) {
        return std::nullopt;
    }
    if (c.parts.size() == 3 && !clock_field(c.parts[2])) {
        return std::nullopt;
    }
    if (c.parts.size() == 3) {
        return ClockShape{false, 0.0};
    }
    if (c.parts.size() == 2) {
        return ClockShape{zero_minutes(c.mark.has_value(), c.parts[1]), c.mark ? -0.1 : 0.3};
    }
    if (c.mark) {
        return ClockShape{false, -0.1};
    }
    // A lone number without a mark is no time, even with a zone after it.
    return std::nullopt;
}

std::optional<std::pair<std::string, double>> clock(std::string_view text, bool with_class) {
    const auto shape = recognize_clock(text);
    if (!shape) {
        return std::nullopt;
    }
    const Clock c = parse(text);
    // `recognize_clock` has let through digits only, so the folded parts can be dereferenced and
    // converted below. The table lookups can still miss, and a miss drops the whole reading.
    const auto  folded_hours = ascii(c.parts[0]);
    const auto  hour_words = folded_hours ? find(hours(), *folded_hours) : std::nullopt;
    if (!hour_words) {
        return std::nullopt;
    }
    std::string out = with_class ? "time { " : "";
    if (c.mark) {
        const bool afternoon = (*c.mark)[0] == 'p' || (*c.mark)[0] == 'P';
        push_field(out, "day_period", day_period(afternoon, static_cast<uint32_t>(std::stoi(*folded_hours))));
        out += ' ';
    }
    push_field(out, "hours", *hour_words);
    // Full hours leave out the minutes: "5:00" gives just the hours field. With seconds
    // `on_the_hour` is false, so "5:00:10" keeps its zero minutes.
    if (!shape->on_the_hour && c.parts.size() >= 2) {
        const auto words = find(minutes(), *ascii(c.parts[1]));
        if (!words) {
            return std::nullopt;
        }
        out += ' ';
        push_field(out, "minutes", *words);
        if (c.parts.size() == 3) {
            const auto second_words = find(seconds(), *ascii(c.parts[2]));
            if (!second_words) {
                return std::nullopt;
            }
            out += ' ';
            push_field(out, "seconds", *second_words);
        }
    }
    if (c.zone) {
        out += ' ';
        push_field(out, "zone", *c.zone);
    }
    if (with_class) {
        out += " }";
    }
    return std::make_pair(out, shape->weight);
}

std::optional<std::pair<std::string, double>> spoken_clock(std::string_view text) {
    const size_t first = text.find(':');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t second = text.find(':', first + 1);
    const size_t h = number::char_count(text.substr(0, first));
    const size_t m =
        number::char_count(text.substr(first + 1, second == std::string_view::npos ? text.npos : second - first - 1));
    // Each part is measured up to the next colon or the end of the text, so in "5:30 pm" the
    // minutes count five characters and the text is refused. Texts with a mark or a zone therefore
    // get no spoken reading.
    if (h < 1 || h > 2 || m != 2 ||
        (second != std::string_view::npos && number::char_count(text.substr(second + 1)) != 2)) {
        return std::nullopt;
    }
    const auto tag = clock(text, false);
    if (!tag) {
        return std::nullopt;
    }
    double     w = tag->second;
    const auto hour_words = field_value(tag->first, "hours: \"");
    if (!hour_words) {
        return std::nullopt;
    }
    std::string out;
    // A value of one takes a fixed singular phrase and lowers the weight by 0.01; other values
    // take their attributive form and the noun. If the hour and the minute of "1:01" are both
    // ஒன்று, 0.3 becomes 0.28.
    const auto  speak = [&](std::string_view value, std::string_view one, std::string_view noun) {
        if (value == "ஒன்று") {
            out += one;
            w -= 0.01;
        } else {
            out += number::attributive(value);
            out += noun;
        }
    };
    speak(*hour_words, "ஒரு மணி", " மணி");
    if (const auto minute_words = field_value(tag->first, "minutes: \"")) {
        out += ' ';
        speak(*minute_words, "ஒரு நிமிடம்", " நிமிடங்கள்");
    }
    if (const auto second_words = field_value(tag->first, "seconds: \"")) {
        out += ' ';
        speak(*second_words, "ஒரு விநாடி", " விநாடிகள்");
    }
    return std::make_pair(out, w);
}

// The first zone that begins the text decides: if the rest is no valid offset the result is none,
// and later zones are not tried. The sign is required and the hours go up to 14.
std::optional<std::string> zone_offset(std::string_view text) {
    for (const auto & [zone, words] : zones()) {
        if (!common::starts_with(text, zone)) {
            continue;
        }
        std::string_view offset = text.substr(zone.size());
        std::string_view sign;
        for (const auto & [mark, word] : {std::pair<std::string_view, std::string_view>{"+", "பிளஸ்"},
                                          {"-", "மைனஸ்"}, {"−", "மைனஸ்"}}) {
            if (common::starts_with(offset, mark)) {
                sign = word;
                offset.remove_prefix(mark.size());
            }
        }
        const size_t colon = offset.find(':');
        const auto   hours = numeric_value(offset.substr(0, colon), 2);
        if (sign.empty() || !hours || hours->value > 14) {
            return std::nullopt;
        }
        std::string out = std::string(words) + " " + std::string(sign) + " " +
                          number::cardinal(std::to_string(hours->value))->words;
        if (colon != std::string_view::npos) {
            const auto minutes = numeric_value(offset.substr(colon + 1), 2);
            // Exactly two bytes must follow the colon: in "5:30" the colon is at 1 and the size is
            // 4. Tamil digits take three bytes each, so these minutes have to be ASCII, while the
            // hours may be Tamil.
            if (!minutes || offset.size() != colon + 3 || minutes->value >= 60) {
                return std::nullopt;
            }
            // Zero minutes are checked but not spoken, so "+5:00" reads like "+5".
            if (minutes->value != 0) {
                out += " " + number::cardinal(std::to_string(minutes->value))->words;
            }
        }
        return out;
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::ta::date_time
