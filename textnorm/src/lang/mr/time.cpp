/*
 * Turns a stretch of text into weighted candidates for clock times, map scales and ranges of two
 * times. `classify` hands the text to `clock`, which peels off the "at" word, a time zone and a
 * half-day marker, keeps the differently cut variants side by side, and looks up what remains
 * through `hour_words` and `minute_words`. A variant with a piece that does not resolve is dropped
 * without an error, so the result may be empty. For a range `clock` runs once per side and the
 * readings are paired. The fields are written in the order in which `clock_fields` in
 * verbalize.cpp takes them back.
 */
#include "time.h"

#include "../common.h"
#include "mod.h"
#include "numeric.h"
#include "../../text.h"

#include <algorithm>
#include <cmath>

namespace talvex_textnorm::lang::mr::time {

namespace {

constexpr int64_t SINGLE_WEIGHT = 1100000;
constexpr int64_t RANGE_WEIGHT = 1090000;

struct Zone {
    std::string_view abbreviation;
    std::string_view words;
};

constexpr Zone TIME_ZONES[] = {
    {"UTC", "यू टी सी"}, {"GMT", "जी एम टी"}, {"IST", "आय एस टी"}, {"EST", "ई एस टी"},
    {"EDT", "ई डी टी"}, {"CST", "सी एस टी"}, {"CDT", "सी डी टी"}, {"MST", "एम एस टी"},
    {"MDT", "एम डी टी"}, {"PST", "पी एस टी"}, {"PDT", "पी डी टी"}, {"CET", "सी ई टी"},
    {"CEST", "सी ई एस टी"}, {"BST", "बी एस टी"}, {"JST", "जे एस टी"}, {"KST", "के एस टी"},
    {"AEST", "ए ई एस टी"},
};

struct Marker {
    std::string_view text;
    bool after_noon;
};

constexpr Marker MERIDIEM_MARKERS[] = {
    {"am", false}, {"AM", false}, {"a.m.", false}, {"A.M.", false}, {"a.m", false}, {"A.M", false},
    {"pm", true},  {"PM", true},  {"p.m.", true},  {"P.M.", true},  {"p.m", true},  {"P.M", true},
};

// By hour 1 to 12: before noon, after noon.
constexpr std::pair<std::string_view, std::string_view> DAY_PERIODS[] = {
    {"रात्री", "दुपारी"}, {"रात्री", "दुपारी"}, {"रात्री", "दुपारी"}, {"पहाटे", "संध्याकाळी"},
    {"पहाटे", "संध्याकाळी"}, {"सकाळी", "संध्याकाळी"}, {"सकाळी", "संध्याकाळी"}, {"सकाळी", "संध्याकाळी"},
    {"सकाळी", "रात्री"}, {"सकाळी", "रात्री"}, {"सकाळी", "रात्री"}, {"रात्री", "दुपारी"},
};

// One way to cut the input. `text` is a view into the caller's text or into the local `dotted` of
// `clock`, so a variant must not outlive that call.
struct Variant {
    std::string_view text;
    int half;  // -1 none, 0 before noon, 1 after noon
    std::string_view zone;
};

struct Reading {
    std::string fields;
    int64_t weight;
};

const RowMap & hours() {
    static const RowMap MAP = row_map(data("mr-hours.tsv"));
    return MAP;
}

const RowMap & minutes() {
    static const RowMap MAP = row_map(data("mr-minutes.tsv"));
    return MAP;
}

bool is_double_zero(std::string_view text) {
    return text == "00" || text == "००";
}

// Gives one reading per variant that resolves. "7:30 pm IST" adds a variant "7:30 pm" with the
// zone's words, and that one adds "7:30" with half 1. With `say_at` false a trailing वाजता is
// still stripped, but the reading does not carry the "at" form.
std::vector<Reading> clock(std::string_view text, bool say_at) {
    // A time with वाजता after it says the word once: hours alone say it ("दहा वाजता"), hours
    // and minutes take its place with the form of "at" ("सहा वाजून तीस मिनिटांनी").
    constexpr std::string_view CLOCK_WORD = " वाजता";
    const bool clock_word = text.size() > CLOCK_WORD.size() && common::ends_with(text, CLOCK_WORD);
    if (clock_word) {
        text.remove_suffix(CLOCK_WORD.size());
    }
    // Before the word a dot parts the hours and minutes too: "9.30 वाजता".
    std::string dotted;
    // Only the first dot is turned into a colon, and only if the text has no colon yet. `dotted`
    // is declared outside this block because `text` and the views cut from it point into it until
    // the function returns.
    if (clock_word && text.find(':') == std::string_view::npos && text.find('.') != std::string_view::npos) {
        dotted = text;
        dotted[dotted.find('.')] = ':';
        text = dotted;
    }
    std::vector<Variant> variants = {{text, -1, ""}};
    // The blank before the abbreviation is required: "7:30 AEST" also ends in EST, but the A in
    // front keeps that row from matching.
    if (!text.empty() && text.back() >= 'A' && text.back() <= 'Z') {
        for (const Zone & z : TIME_ZONES) {
            const size_t n = z.abbreviation.size();
            if (text.size() > n && common::ends_with(text, z.abbreviation) && text[text.size() - n - 1] == ' ') {
                variants.push_back({text.substr(0, text.size() - n - 1), -1, z.words});
            }
        }
    }
    // The count is fixed before the loop appends, so a text already cut at a marker is not cut a
    // second time. `v` below is a copy because `push_back` may move the vector's storage.
    const size_t before_periods = variants.size();
    for (size_t i = 0; i < before_periods; ++i) {
        const Variant v = variants[i];
        if (v.text.empty() || (v.text.back() != '.' && v.text.back() != 'M' && v.text.back() != 'm')) {
            continue;
        }
        for (const Marker & m : MERIDIEM_MARKERS) {
            if (common::ends_with(v.text, m.text)) {
                variants.push_back(
                    {drop_space_back(v.text.substr(0, v.text.size() - m.text.size())), m.after_noon ? 1 : 0, v.zone});
            }
        }
    }
    std::vector<Reading> readings;
    for (const Variant & v : variants) {
        const size_t colon = v.text.find(':');
        // "7 pm": with the half of the day the hour may stand alone.
        if (colon == std::string_view::npos && v.half < 0) {
            continue;
        }
        const std::string_view hour_text = v.text.substr(0, colon);
        std::string_view minute_text = colon == std::string_view::npos ? "00" : v.text.substr(colon + 1);
        std::optional<std::string_view> second_text;
        const size_t second_colon = minute_text.find(':');
        if (second_colon != std::string_view::npos) {
            second_text = minute_text.substr(second_colon + 1);
            minute_text = minute_text.substr(0, second_colon);
        }
        const std::optional<std::string_view> hour = hour_words(hour_text);
        if (!hour) {
            continue;
        }
        double adjustment = 0;
        std::string_view period;
        if (v.half >= 0) {
            // A character that is no digit lifts the value to 100 or more, whatever digits follow,
            // so the range test refuses it. Hours such as 0 or 13 fail it too, since a half-day
            // marker belongs to a twelve-hour time.
            int value = 0;
            for (const char32_t c : text::decode_utf8(hour_text)) {
                value = is_digit(c) ? value * 10 + digit_value(c) : 100;
            }
            if (value < 1 || value > 12) {
                continue;
            }
            // Hour 12 reads the last row: "12 am" gives रात्री and "12 pm" gives दुपारी.
            const auto & row = DAY_PERIODS[value - 1];
            period = v.half == 1 ? row.second : row.first;
            adjustment = -0.1;
        }
        std::optional<std::string_view> minute;
        std::optional<std::string_view> second;
        // With seconds present the minutes are looked up even when they are 00. Without seconds 00
        // is left out, so "10:00" carries its hour alone.
        if (second_text) {
            minute = minute_words(minute_text);
            second = minute_words(*second_text);
            if (!minute || !second) {
                continue;
            }
        } else {
            if (!is_double_zero(minute_text)) {
                minute = minute_words(minute_text);
                if (!minute) {
                    continue;
                }
            }
            adjustment += 0.3;
        }
        std::string fields = lazy::tag([&] {
            std::string f;
            const auto add = [&f](std::string_view name, std::string_view value) {
                if (!f.empty()) {
                    f.push_back(' ');
                }
                common::field(f, name, value);
            };
            if (!period.empty()) {
                add("period", period);
            }
            add("hours", *hour);
            if (minute) {
                add("minutes", *minute);
            }
            if (second) {
                add("seconds", *second);
            }
            if (!v.zone.empty()) {
                add("zone", v.zone);
            }
            // Whole hours need no mark here, since the verbalizer says वाजता after a lone hour by
            // itself; with minutes the mark selects the inflected unit.
            if (say_at && clock_word && minute) {
                add("morphosyntactic_features", CLOCK_WORD.substr(1));
            }
            return f;
        });
        // For "7:30 pm" the sum is -0.1 + 0.3, which binary floating point need not hold as
        // exactly 0.2. Rounding gives 200000 where a plain cast could lose one.
        readings.push_back({std::move(fields), static_cast<int64_t>(std::llround(adjustment * 1000000))});
    }
    return readings;
}

}  // namespace

std::optional<std::string_view> hour_words(std::string_view key) {
    // Midnight's hour 00 is said as twelve.
    const std::optional<std::string_view> words = find(hours(), key);
    // A key the table lacks stays none, because an empty optional never equals शून्य.
    return words == "शून्य" ? std::optional<std::string_view>("बारा") : words;
}

std::optional<std::string_view> minute_words(std::string_view key) {
    return find(minutes(), key);
}

// Tests the ending alone, with no look at an hour before it, so a word that happens to end in "am"
// passes as well.
bool half_day_marked(std::string_view text) {
    return std::any_of(std::begin(MERIDIEM_MARKERS), std::end(MERIDIEM_MARKERS),
                       [&](const Marker & m) { return common::ends_with(text, m.text); });
}

void classify(std::string_view text, size_t end, bool range_end, std::vector<lattice::Candidate> & out) {
    // A map's scale, one to a grouped number or one of three digits or more, is no clock
    // time: 1:50,000 एकास पन्नास हजार.
    const size_t colon = text.find(':');
    const std::string_view right = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    if ((text.substr(0, colon) == "1" || text.substr(0, colon) == "१") &&
        (right.find(',') != std::string_view::npos || char_count(right) >= 3)) {
        // A scale does not end the function: the clock reading of the same text is still tried
        // below, and both may be pushed.
        numeric::for_each_cardinal(right, false, [&](const std::string & words, int64_t weight) {
            push(out, end, SINGLE_WEIGHT + weight, TIME, [&] { return "cardinal { integer: \"एकास " + words + "\" }"; });
        });
    }
    for (const Reading & r : clock(text, !range_end)) {
        push(out, end, SINGLE_WEIGHT + r.weight, TIME, [&] { return "time { " + r.fields + " }"; });
    }
    // The text is split at the first separator of each kind, and both sides must resolve by
    // themselves. "9:00-17:30" weighs 1090000 + 300000 + 300000 = 1690000, while "9-10 am" gives
    // no range because the bare 9 has neither colon nor marker.
    for (const std::string_view sep : {"\u2013", "-"}) {
        const size_t at = text.find(sep);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::vector<Reading> left = clock(trim(text.substr(0, at)), false);
        const std::vector<Reading> right = clock(trim(text.substr(at + sep.size())), false);
        for (const Reading & l : left) {
            for (const Reading & r : right) {
                push(out, end, RANGE_WEIGHT + l.weight + r.weight, TIME, [&] {
                    return "time { start { " + l.fields + " } end { " + r.fields + " } preserve_order: true }";
                });
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::mr::time
