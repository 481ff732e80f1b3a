/*
 * Splits a span at its colons, checks the range of each field, and then either weighs the span or
 * writes its words. simple_weight and clock_words share colon_parts, hour and val, so a change to
 * a field's limits reaches both. Words come from spoken and counted, which agree with the same
 * number.
 */
#include "time.h"

#include "../common.h"
#include "cardinal.h"

#include <vector>

namespace talvex_textnorm::lang::uk::time {

namespace {

constexpr std::string_view HOURS[3] = {"година", "години", "годин"};
constexpr std::string_view MINUTES[3] = {"хвилина", "хвилини", "хвилин"};
constexpr std::string_view SECONDS[3] = {"секунда", "секунди", "секунд"};

// Stops at four pieces, enough for callers to see that there are too many: "1:2:3:4:5" gives 1, 2,
// 3 and 4, and the rest is dropped.
std::vector<std::string_view> colon_parts(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    while (parts.size() < 4) {
        const size_t colon = text.find(':', at);
        parts.push_back(text.substr(at, colon == std::string_view::npos ? std::string_view::npos : colon - at));
        if (colon == std::string_view::npos) {
            break;
        }
        at = colon + 1;
    }
    return parts;
}

std::optional<unsigned> hour(std::string_view text) {
    // Has to come before stoul, which throws on text without digits; two digits cannot overflow.
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    const unsigned h = static_cast<unsigned>(std::stoul(std::string(text)));
    return h <= 24 ? std::optional<unsigned>(h) : std::nullopt;
}

}  // namespace

std::optional<uint32_t> simple_weight(std::string_view text) {
    const std::vector<std::string_view> parts = colon_parts(text);
    if (parts.size() < 2 || parts.size() > 3 || !hour(parts[0])) {
        return std::nullopt;
    }
    const std::optional<unsigned> m = val(parts[1]);
    if (!m) {
        return std::nullopt;
    }
    if (parts.size() == 2) {
        return *m == 0 ? 8u : 9u;
    }
    const std::optional<unsigned> s = val(parts[2]);
    // A weight of 7 needs minutes other than zero: "1:05:00" has it, "1:00:05" has none.
    return *m != 0 && s ? std::optional<uint32_t>(7) : std::nullopt;
}

// Exactly two digits are needed, so "05" is 5 while "5" and "60" give none.
std::optional<unsigned> val(std::string_view text) {
    if (text.size() != 2 || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    const unsigned v = static_cast<unsigned>((text[0] - '0') * 10 + (text[1] - '0'));
    return v < 60 ? std::optional<unsigned>(v) : std::nullopt;
}

std::optional<std::string> spoken(unsigned n) {
    return n < 100 ? cardinal::number(std::to_string(n), true, false) : std::nullopt;
}

std::string_view counted(unsigned n, const std::string_view (&nouns)[3]) {
    // The form picks the noun by index, so it must match the order of the arrays: година, години,
    // годин.
    return nouns[cardinal::count_form(std::to_string(n))];
}

std::optional<std::string> clock_words(std::string_view text) {
    const std::vector<std::string_view> parts = colon_parts(text);
    if (parts.size() < 2 || parts.size() > 3) {
        return std::nullopt;
    }
    const std::optional<unsigned> h = hour(parts[0]);
    // An hour out of range leaves the minutes empty too, so the one check below covers both
    // fields.
    const std::optional<unsigned> m = h ? val(parts[1]) : std::nullopt;
    if (!m) {
        return std::nullopt;
    }
    // Dereferencing spoken relies on its limit of 100: hours end at 24, minutes and seconds at 59.
    // A zero hour is still said, unlike zero minutes.
    std::string words = *spoken(*h) + " " + std::string(counted(*h, HOURS));
    if (*m != 0) {
        words += " " + *spoken(*m) + " " + std::string(counted(*m, MINUTES));
    }
    if (parts.size() == 3) {
        const std::optional<unsigned> s = val(parts[2]);
        if (!s) {
            return std::nullopt;
        }
        // «1:30:00» одна година тридцять хвилин: no seconds are said.
        if (*s != 0) {
            words += " " + *spoken(*s) + " " + std::string(counted(*s, SECONDS));
        }
    }
    return words;
}

}  // namespace talvex_textnorm::lang::uk::time
