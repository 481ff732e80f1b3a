/*
 * Turns the digits of a clock time or a date into words, and gives nothing when the text is
 * malformed or out of range. Hours, days and months go through small(), which drops a leading zero
 * and bounds the value, while minutes go through the stricter two-digit sixty(). hm() splits a
 * time at its mark and succeeds when both halves read.
 */
#include "calendar.h"

#include "../common.h"
#include "lookup.h"
#include "number.h"

namespace talvex_textnorm::lang::ms::calendar {

namespace {

constexpr unsigned MAX_SMALL = 255;

// The piece without one leading zero, and its value; nothing beyond 3 bytes or 255.
struct Small {
    std::string_view digits;
    unsigned         value = 0;
};

std::optional<Small> small(std::string_view text) {
    if (text.empty() || text.size() > 3) {
        return std::nullopt;
    }
    // The length test keeps a lone "0" whole; "010" becomes "10" and "00" becomes "0".
    if (text.size() > 1 && text[0] == '0') {
        text.remove_prefix(1);
    }
    if (!common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (char c : text) {
        // At most three digits get here, so the value stays within 999 and cannot overflow.
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > MAX_SMALL) {
        return std::nullopt;
    }
    return Small{text, value};
}

std::optional<std::string> ranged(std::string_view text, unsigned low, unsigned high) {
    const std::optional<Small> s = small(text);
    if (!s || s->value < low || s->value > high) {
        return std::nullopt;
    }
    // Spells the stripped digits, so "07" is read as "7".
    return number::cardinal(s->digits);
}

}  // namespace

std::optional<std::string> hour(std::string_view text) {
    return ranged(text, 0, 24);
}

std::optional<std::string> day(std::string_view text) {
    return ranged(text, 1, 31);
}

std::optional<std::string_view> month(std::string_view text) {
    const std::optional<Small> s = small(text);
    if (!s || s->value < 1 || s->value > 12) {
        return std::nullopt;
    }
    return lookup(Table::MONTHS_BY_NUMBER, s->digits);
}

std::optional<std::string> sixty(std::string_view text) {
    if (text.size() != 2 || !common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    if (text == "00") {
        return std::string();
    }
    if (text[0] == '0') {
        return number::cardinal(text.substr(1));
    }
    // Two digits are certain here, so the first one decides the range: "59" passes, "60" does not.
    if (text[0] > '5') {
        return std::nullopt;
    }
    return number::cardinal(text);
}

std::optional<HourMinutes> hm(std::string_view text, bool allow_full_stop) {
    size_t at = text.find(':');
    if (at == std::string_view::npos && allow_full_stop) {
        at = text.find('.');
    }
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<std::string> hours = hour(text.substr(0, at));
    const std::string_view minutes = text.substr(at + 1);
    std::optional<std::string> words = hours ? sixty(minutes) : std::nullopt;
    if (!words) {
        return std::nullopt;
    }
    // Tested on the text, because sixty() gives empty words for "00", which would otherwise be
    // stored as minutes.
    if (minutes == "00") {
        return HourMinutes{std::move(*hours), std::nullopt};
    }
    return HourMinutes{std::move(*hours), std::move(*words)};
}

}  // namespace talvex_textnorm::lang::ms::calendar
