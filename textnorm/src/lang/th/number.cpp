/*
 * Spells digit strings as Thai words, and returns nothing for text that is not wholly a number it
 * can read. Text is decoded one code point at a time, so ASCII and Thai digits may be mixed. A
 * value is cut into groups of six digits; `chunk` spells each group that is not zero, and
 * `cardinal` adds the scale word after it. `number` chooses between reading the value and reading
 * the digits one by one.
 */
#include "number.h"

#include "../../text.h"
#include "../common.h"

#include <array>
#include <cstdlib>

namespace talvex_textnorm::lang::th::number {

namespace {

constexpr std::array<std::string_view, 10> DIGITS = {
    "ศูนย์", "หนึ่ง", "สอง", "สาม", "สี่", "ห้า", "หก", "เจ็ด", "แปด", "เก้า",
};
constexpr std::string_view ZERO = "ศูนย์";
constexpr std::string_view MINUS = "ลบ";

// Takes at most one sign off the caller's view: "--5" becomes "-5", which `cardinal` then refuses.
bool strip_minus(std::string_view & text) {
    for (const std::string_view sign : {std::string_view("-"), std::string_view("\u2212")}) {
        if (text.substr(0, sign.size()) == sign) {
            text.remove_prefix(sign.size());
            return true;
        }
    }
    return false;
}

}  // namespace

int digit_value(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<int>(c - U'0');
    }
    if (c >= 0x0E50 && c <= 0x0E59) {
        return static_cast<int>(c - 0x0E50);
    }
    return -1;
}

void chunk(uint32_t value, bool after_higher, std::string & out) {
    // The places below cover six digits, so a larger value would silently lose its top digits.
    // `cardinal` keeps each group in range by dividing by a million and taking remainders.
    if (value >= 1000000) {
        std::abort();
    }
    const size_t start = out.size();
    const std::array<std::pair<uint32_t, std::string_view>, 4> places = {{
        {100000, "แสน"}, {10000, "หมื่น"}, {1000, "พัน"}, {100, "ร้อย"},
    }};
    for (const auto & place : places) {
        const uint32_t d = value / place.first % 10;
        if (d != 0) {
            out += DIGITS[d];
            out += place.second;
        }
    }
    const uint32_t tens = value / 10 % 10;
    const uint32_t units = value % 10;
    // Two tens are ยี่ instead of สอง, and a single ten has no digit word before สิบ: 25 gives
    // ยี่สิบห้า, 15 gives สิบห้า.
    if (tens == 2) {
        out += "ยี่";
    } else if (tens >= 3) {
        out += DIGITS[tens];
    }
    if (tens != 0) {
        out += "สิบ";
    }
    // A final 1 is เอ็ด once something precedes it and หนึ่ง when it stands alone: 21 gives
    // ยี่สิบเอ็ด, 101 gives หนึ่งร้อยเอ็ด. `start` tells words of this group from text that `out`
    // already held.
    if (units == 1 && (tens != 0 || out.size() != start || after_higher)) {
        out += "เอ็ด";
    } else if (units != 0) {
        out += DIGITS[units];
    }
}

std::optional<std::string> cardinal(std::string_view text) {
    // Checked on the bytes first: most spans offered are no number, and fail here cheaply.
    uint64_t value = 0;
    size_t digits = 0;
    int first = -1;
    for (size_t at = 0; at < text.size();) {
        const char32_t c = text::next_char(text, at);
        if (c == U',' && digits != 0) {
            continue;
        }
        const int d = digit_value(c);
        // Commas are not counted. The limit of 18 digits keeps `value` within 64 bits and the top
        // group below a million, as `chunk` demands.
        if (d < 0 || ++digits > MAX_DIGITS) {
            return std::nullopt;
        }
        first = digits == 1 ? d : first;
        value = value * 10 + static_cast<uint64_t>(d);
    }
    if (digits == 0 || (digits > 1 && first == 0)) {
        return std::nullopt;
    }
    if (value == 0) {
        return std::string(ZERO);
    }
    std::string out;
    out.reserve(24 * digits);
    constexpr uint64_t MILLION = 1000000;
    if (value >= MILLION * MILLION) {
        chunk(static_cast<uint32_t>(value / (MILLION * MILLION)), false, out);
        out += "ล้านล้าน";
    }
    const uint64_t millions = value / MILLION % MILLION;
    if (millions != 0) {
        chunk(static_cast<uint32_t>(millions), false, out);
        out += "ล้าน";
    }
    const uint64_t rest = value % MILLION;
    if (rest != 0) {
        // A higher group changes the last digit's word: 1000001 gives หนึ่งล้านเอ็ด.
        chunk(static_cast<uint32_t>(rest), !out.empty(), out);
    }
    return out;
}

std::optional<std::string> counted(std::string_view text) {
    std::optional<std::string> words = cardinal(text);
    if (words && *words == ZERO) {
        return std::nullopt;
    }
    return words;
}

std::optional<std::string> digit_words(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const int d = digit_value(text::next_char(text, at));
        if (d < 0) {
            return std::nullopt;
        }
        out += DIGITS[static_cast<size_t>(d)];
    }
    return out;
}

std::optional<std::string> number(std::string_view text) {
    // A signed text has no digit by digit fallback: "-007" gives nothing.
    if (strip_minus(text)) {
        const std::optional<std::string> words = cardinal(text);
        if (!words) {
            return std::nullopt;
        }
        return std::string(MINUS) + *words;
    }
    // A run of 13 digits or more with no commas is a code's (a chip's, an account's), read digit by digit.
    if (text.size() >= 13 && common::all_ascii_digits(text)) {
        return digit_words(text);
    }
    if (std::optional<std::string> words = cardinal(text)) {
        return words;
    }
    // `cardinal` has refused the text by now, so a zero with more after it is read by digits:
    // "007" gives ศูนย์ศูนย์เจ็ด. `digit_words` takes no commas, so "0,5" still gives nothing.
    size_t at = 0;
    if (!text.empty() && digit_value(text::next_char(text, at)) == 0 && at < text.size()) {
        return digit_words(text);
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::th::number
