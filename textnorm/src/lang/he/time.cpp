/*
 * Reads clock times by numbering their possible readings instead of storing them. Count functions
 * say how many readings a text has, and index functions rebuild the words of one of them from its
 * number. Both walk the same sequence: the plain clock first, then the zone rows in table order,
 * then the ranges from the leftmost dash on. `readings` pairs the two walks, so a change to the
 * order or the count in `weights` must be made in `words_at` as well, or words and weights drift
 * apart.
 */
#include "time.h"

#include "../common.h"
#include "cardinal.h"

#include <array>
#include <utility>

namespace talvex_textnorm::lang::he::time {

namespace {

constexpr int64_t CLOCK_BASE = 1000000;
constexpr int64_t SECONDS_BASE = 900000;
// Added to the base weight of a time without a zone: 1000000 + 1890000 makes 2890000 for "7:30",
// and 900000 + 1890000 makes 2790000 once seconds are present.
constexpr int64_t CORE_OFFSET = 1890000;
constexpr int64_t ZONE_OFFSET = 1790000;
constexpr int64_t RANGE_WEIGHT = 1810000;

constexpr std::string_view ZERO_ZERO = " אפס אפס";

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> ZONES = {{
    {"UTC", "יוטוסי"},
    {"GMT", "ג׳יאמטי"},
    {"EST", "אי אס טי"},
    {"PST", "פי אס טי"},
    {"CET", "סי אי טי"},
    {"IDT", "שעון ישראל"},
    {"IST", "שעון ישראל"},
}};

// The hour field before the first ":" of a time of the H:MM shape, or nothing.
std::optional<std::string_view> hour_field(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon != 1 && colon != 2) {
        return std::nullopt;
    }
    const std::string_view hour = text.substr(0, colon);
    const std::string_view min = text.substr(colon + 1);
    // Everything after the first colon must be exactly two digits, so "12:30:45" is refused here
    // and has to have its seconds split off first. The digit check on the hour also keeps
    // `std::stoul` below from throwing.
    if (!common::only_ascii_digits(hour) || min.size() != 2 || !common::only_ascii_digits(min)) {
        return std::nullopt;
    }
    if (hour.size() == 2 && std::stoul(std::string(hour)) > 24) {
        return std::nullopt;
    }
    return hour;
}

std::optional<std::string> hm(std::string_view text) {
    const std::optional<std::string_view> hour = hour_field(text);
    if (!hour) {
        return std::nullopt;
    }
    std::string words;
    if (*hour == "0" || *hour == "00") {
        words = "חצות";
    } else {
        // A leading zero is dropped before the lookup, so "07" is read as "7".
        words = *cardinal::base_num(hour->size() == 2 && (*hour)[0] == '0' ? hour->substr(1) : *hour, false);
    }
    // Ten and a minute of one digit are joined by "and" with their noun: "אחת עשר" would be
    // heard as eleven, "אפס חמש" as a code.
    const std::string_view min = text.substr(hour->size() + 1);
    if (min == "01") {
        words += " ודקה";
    } else if (min == "10" || (min[0] == '0' && min != "00")) {
        words += " ו" + *cardinal::base_num(min[0] == '0' ? min.substr(1) : min, false) + " דקות";
    } else if (min != "00") {
        words += " " + *minute(min);
    }
    return words;
}

// The clock part and the seconds field of a time with seconds; false without seconds.
bool split_seconds(std::string_view text, std::string_view & clock, std::string_view & seconds) {
    const size_t last = text.rfind(':');
    // One colon alone separates hour and minutes, so two are needed. The cut is at the last:
    // "12:30:45" gives "12:30" and "45". On false both outputs are left as they were.
    if (last == std::string_view::npos || text.find(':') == last) {
        return false;
    }
    clock = text.substr(0, last);
    seconds = text.substr(last + 1);
    return true;
}

// The seconds of a clock time counted: "01" שנייה, "02" שתי שניות, "05" חמש שניות.
std::string seconds_words(std::string_view seconds) {
    // `core_at` has already checked for two digits and handled "00", so the zero stripped below
    // always leaves a digit from 3 to 9.
    if (seconds == "01") {
        return "שנייה";
    }
    if (seconds == "02") {
        return "שתי שניות";
    }
    return *cardinal::base_num(seconds[0] == '0' ? seconds.substr(1) : seconds, false) + " שניות";
}

// The text of a zone row before its code, or false when the text does not end with it.
bool zone_prefix(std::string_view text, std::string_view code, std::string_view & prefix) {
    if (text.size() < 3 || !common::ends_with(text, code)) {
        return false;
    }
    prefix = drop_last_blank(text.substr(0, text.size() - code.size()));
    return true;
}

// The two sides of a range at the dash at byte i.
std::pair<std::string_view, std::string_view> sides(std::string_view text, size_t i, size_t width) {
    return {drop_last_blank(text.substr(0, i)), drop_first_blank(text.substr(i + width))};
}

template <typename Visit>
void for_each_dash(std::string_view text, Visit && visit) {
    for (size_t i = 0; i < text.size();) {
        size_t width = 0;
        if (dash_at(text, i, width)) {
            visit(i, width);
            // A dash can be several bytes long, so a hit is skipped by its own width; otherwise
            // the index moves on by a whole character.
            i += width;
        } else {
            text::next_char(text, i);
        }
    }
}

}  // namespace

size_t hm_count(std::string_view text) {
    if (!hour_field(text)) {
        return 0;
    }
    // A full hour can be said alone or with its two zeros, so "7:00" counts 2 and "7:30" counts 1.
    // `hm_at` gives the short form for number 0 and the zeros for number 1.
    return common::ends_with(text, ":00") ? 2 : 1;
}

std::optional<std::string> hm_at(std::string_view text, size_t i) {
    if (i >= hm_count(text)) {
        return std::nullopt;
    }
    return i == 0 ? *hm(text) : *hm(text) + std::string(ZERO_ZERO);
}

std::optional<std::string> minute(std::string_view text) {
    if (text.size() != 2 || !common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    if (text[0] == '0') {
        return "אפס " + *cardinal::base_num(text.substr(1), false);
    }
    return cardinal::base_num(text, false);
}

CoreShape core_shape(std::string_view text) {
    std::string_view clock, seconds;
    if (split_seconds(text, clock, seconds)) {
        // A seconds field that is not two digits makes the count 0, the same test by which
        // `core_at` returns nothing.
        return {minute(seconds) ? hm_count(clock) : 0, SECONDS_BASE};
    }
    return {hm_count(text), CLOCK_BASE};
}

std::optional<std::string> core_at(std::string_view text, size_t i) {
    std::string_view clock, seconds;
    if (!split_seconds(text, clock, seconds)) {
        return hm_at(text, i);
    }
    const std::optional<std::string> c = hm_at(clock, i);
    if (!c || !minute(seconds)) {
        return std::nullopt;
    }
    return seconds == "00" ? *c : *c + " ו" + seconds_words(seconds);
}

void weights(std::string_view text, const WeightSink & report) {
    const CoreShape core = core_shape(text);
    for (size_t k = 0; k < core.count; ++k) {
        report(core.weight + CORE_OFFSET);
    }
    for (const auto & zone : ZONES) {
        std::string_view prefix;
        if (zone_prefix(text, zone.first, prefix)) {
            const CoreShape z = core_shape(prefix);
            for (size_t k = 0; k < z.count; ++k) {
                report(z.weight + ZONE_OFFSET);
            }
        }
    }
    for_each_dash(text, [&](size_t i, size_t width) {
        const auto [left, right] = sides(text, i, width);
        // Each reading of the left time pairs with each of the right: "7:00-8:00" has 2 * 2 = 4
        // readings, "7:00-8:30" has 2. A side that is no time makes the product 0.
        for (size_t k = hm_count(left) * hm_count(right); k > 0; --k) {
            report(RANGE_WEIGHT);
        }
    });
}

std::optional<std::string> words_at(std::string_view text, size_t i) {
    const CoreShape core = core_shape(text);
    if (i < core.count) {
        return core_at(text, i);
    }
    // From here on `i` counts from the start of the next group; each group that does not hold it
    // takes its own count off.
    i -= core.count;
    for (const auto & zone : ZONES) {
        std::string_view prefix;
        if (zone_prefix(text, zone.first, prefix)) {
            const CoreShape z = core_shape(prefix);
            if (i < z.count) {
                const std::optional<std::string> c = core_at(prefix, i);
                return c ? std::optional<std::string>(*c + " " + std::string(zone.second)) : std::nullopt;
            }
            i -= z.count;
        }
    }
    std::optional<std::string> words;
    bool found = false;
    for_each_dash(text, [&](size_t at, size_t width) {
        // The walk over the dashes cannot be stopped early, so this flag makes the later visits do
        // nothing.
        if (found) {
            return;
        }
        const std::pair<std::string_view, std::string_view> s = sides(text, at, width);
        const size_t right = hm_count(s.second);
        const size_t n = hm_count(s.first) * right;
        if (i < n) {
            found = true;
            // The right side turns fastest: with two readings on each side, number 1 is left 0
            // with right 1, and number 2 is left 1 with right 0. A `right` of 0 makes `n` 0, so
            // the division is never reached.
            const std::optional<std::string> l = hm_at(s.first, i / right);
            const std::optional<std::string> r = hm_at(s.second, i % right);
            if (l && r) {
                words = *l + " עד " + *r;
            }
        } else {
            i -= n;
        }
    });
    return words;
}

Readings readings(std::string_view text) {
    Readings out;
    size_t k = 0;
    // The dereference relies on `words_at` having words for every number that `weights` reports.
    weights(text, [&](int64_t weight) { out.push_back({*words_at(text, k++), weight}); });
    return out;
}

}  // namespace talvex_textnorm::lang::he::time
