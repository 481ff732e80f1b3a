/*
 * Turns a written clock time into Finnish words, or into nothing when the text is no time. clock()
 * tries the midnight spellings, then splits a range at a dash, then cuts a day half or a time zone
 * off the end, and at last reads the bare time. Ranges and suffixed times come back to
 * clock_base(), which checks the fields and joins their words; in a range clock_short() goes
 * first, so that a full hour loses its zeros. The tables are constant, and no call leaves state
 * behind for the next.
 */
#include "clock.h"

#include "decimal.h"
#include "number.h"

#include "readings.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::fi {

const std::array<DayHalf, 10> DAY_HALVES = {{
    {"AM", "aamupäivällä"},
    {"am", "aamupäivällä"},
    {"A.M.", "aamupäivällä"},
    {"a.m.", "aamupäivällä"},
    {"PM", "iltapäivällä"},
    {"pm", "iltapäivällä"},
    {"P.M.", "iltapäivällä"},
    {"p.m.", "iltapäivällä"},
    {"ap.", "aamupäivällä"},
    {"ip.", "iltapäivällä"},
}};

namespace {

// Time zones, tried after the day halves and read as written.
constexpr std::array<std::string_view, 8> TIME_ZONES = {"UTC", "GMT", "EET", "EEST", "CET", "CEST", "PST", "EST"};

// The whole text is compared, so the forms with a final full stop need entries of their own.
constexpr std::array<std::string_view, 8> MIDNIGHTS = {"0:00",  "00:00",  "0.00",  "00.00",
                                                       "0:00.", "00:00.", "0.00.", "00.00."};

constexpr std::string_view SEPARATORS = ":.";

// The value of a field of `min_size` to 2 ASCII digits, or -1.
int field_value(std::string_view text, size_t min_size) {
    if (text.size() < min_size || text.size() > 2 || !common::all_ascii_digits(text)) {
        // Minus one keeps a bad field apart from a true zero, which is a valid hour, minute or
        // second.
        return -1;
    }
    int v = 0;
    for (const char c : text) {
        v = v * 10 + (c - '0');
    }
    return v;
}

std::string hour_words(int hour) {
    return hour == 0 ? std::string("nolla") : small(static_cast<uint32_t>(hour));
}

// A value under ten is led by a spoken zero: 5 gives "nolla viisi" and 0 gives "nolla nolla". The
// callers have ruled out negative values, which would index DIGIT_WORDS out of range.
void append_field(std::string & out, int value) {
    if (value >= 10) {
        append_small(out, static_cast<uint32_t>(value));
        return;
    }
    out += "nolla ";
    out += value == 0 ? std::string_view("nolla") : DIGIT_WORDS[static_cast<size_t>(value)];
}

std::string_view drop_full_stop(std::string_view text) {
    if (common::ends_with(text, ".")) {
        text.remove_suffix(1);
    }
    return text;
}

// A time, at least one blank, and `suffix`: the time words and `words`.
std::optional<std::string> with_suffix(std::string_view text, std::string_view suffix, std::string_view words) {
    if (!common::ends_with(text, suffix)) {
        return std::nullopt;
    }
    const std::string_view before = text.substr(0, text.size() - suffix.size());
    // Text made of blanks alone leaves an empty time, which clock_base() then refuses.
    const size_t kept = before.find_last_not_of(' ');
    const std::string_view time = before.substr(0, kept == std::string_view::npos ? 0 : kept + 1);
    // Nothing was cut, so no blank stands before the suffix: 12:30pm is refused here.
    if (time.size() == before.size()) {
        return std::nullopt;
    }
    const std::optional<std::string> time_words = clock_base(time);
    if (!time_words) {
        return std::nullopt;
    }
    return *time_words + " " + std::string(words);
}

}  // namespace

bool is_midnight(std::string_view text) {
    return common::contains(MIDNIGHTS, text);
}

std::optional<std::string> clock_base(std::string_view text) {
    text = drop_full_stop(text);
    const size_t first = first_of(text, SEPARATORS);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t second = first_of(text, SEPARATORS, first + 1);
    // With no second separator the length stays npos and the minutes run to the end of the text.
    const std::string_view minutes_text = text.substr(first + 1, second == std::string_view::npos ? second : second - first - 1);
    const int hours = field_value(text.substr(0, first), 1);
    const int minutes = field_value(minutes_text, 2);
    // 24:00 ends the day.
    if (hours < 0 || hours > 24 || minutes < 0 || minutes > 59 || (hours == 24 && minutes != 0)) {
        return std::nullopt;
    }
    std::string out = hour_words(hours) + " ";
    append_field(out, minutes);
    if (second != std::string_view::npos) {
        std::string_view seconds_text = text.substr(second + 1);
        // Seconds after a colon may take tenths or hundredths after a comma: 12:30:15,5 (12.30.15,5
        // may be a date or a version).
        const std::string_view fraction =
            text[second] == ':' ? common::seconds_fraction(seconds_text) : std::string_view();
        // The extra one is the comma: 15,5 has the fraction 5, and two characters go to leave 15.
        seconds_text.remove_suffix(fraction.empty() ? 0 : fraction.size() + 1);
        const int seconds = field_value(seconds_text, 2);
        if (seconds < 0 || seconds > 59 || (hours == 24 && seconds != 0)) {
            return std::nullopt;
        }
        out += ' ';
        if (fraction.empty()) {
            append_field(out, seconds);
        } else {
            // The seconds go through their value, so 05,5 is read as 5,5 without its leading zero.
            out += decimal_weighted(std::to_string(seconds) + "," + std::string(fraction))->text;
        }
    }
    return out;
}

std::optional<std::string> clock_short(std::string_view text) {
    text = drop_full_stop(text);
    const size_t sep = first_of(text, SEPARATORS);
    // Only a time of two fields fits: in 8:00:00 the text after the first separator is 00:00.
    if (sep == std::string_view::npos || text.substr(sep + 1) != "00") {
        return std::nullopt;
    }
    const int hours = field_value(text.substr(0, sep), 1);
    if (hours < 0 || hours > 24) {
        return std::nullopt;
    }
    return hour_words(hours);
}

std::optional<std::string> clock_range(std::string_view left, std::string_view right) {
    const auto words = [](std::string_view side) {
        const std::optional<std::string> hour = clock_short(side);
        return hour ? hour : clock_base(side);
    };
    // Two bare hours such as 8–16 stay unread, since this is called only when the other side has
    // given words.
    const auto bare_hour = [](std::string_view side) -> std::optional<std::string> {
        side = drop_full_stop(side);
        const int hours = side.size() <= 2 ? field_value(side, 1) : -1;
        return hours >= 0 && hours <= 24 ? std::optional<std::string>(hour_words(hours)) : std::nullopt;
    };
    std::optional<std::string> from = words(left);
    std::optional<std::string> to = words(right);
    // One side may be a bare hour where the other tells its minutes: klo 10.15–12, klo 9–13.30.
    if (from && !to) {
        to = bare_hour(right);
    } else if (!from && to) {
        from = bare_hour(left);
    }
    if (!from || !to) {
        return std::nullopt;
    }
    return range_words(*from, *to);
}

std::optional<std::string> clock(std::string_view text) {
    // This must come first: for 00:00 clock_base() would join hour_words(0) and the two words of
    // append_field(), three times "nolla".
    if (is_midnight(text)) {
        return std::string("nolla nolla");
    }
    for (const std::string_view dash : DASHES) {
        const std::optional<Split> parts = split_first(text, dash);
        if (!parts) {
            continue;
        }
        // The first kind of dash found decides: when its sides make no range, the suffixes and the
        // plain time are not tried.
        return clock_range(parts->left, parts->right);
    }
    for (const DayHalf & half : DAY_HALVES) {
        if (std::optional<std::string> words = with_suffix(text, half.text, half.words)) {
            return words;
        }
    }
    for (const std::string_view zone : TIME_ZONES) {
        if (std::optional<std::string> words = with_suffix(text, zone, zone)) {
            return words;
        }
    }
    return clock_base(text);
}

}  // namespace talvex_textnorm::lang::fi
