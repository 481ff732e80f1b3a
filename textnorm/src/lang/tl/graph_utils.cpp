/*
 * Builds Tagalog number words from ASCII digits. `spell` cuts a value into groups of three from
 * the quadrillions down, words each group, and ties it to its scale name with a linker chosen by
 * the group's last letter. The parsing functions check the text first and return nothing when it
 * breaks their rules, so only values that `spell` can hold reach it. `digit_sequence` avoids
 * values and names each digit, so it also serves runs with leading zeros.
 */
#include "graph_utils.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::tl::graph_utils {

namespace {

constexpr std::array<std::string_view, 10> ONES = {"wala", "isa",  "dalawa", "tatlo", "apat",
                                                   "lima", "anim", "pito",   "walo",  "siyam"};
constexpr std::array<std::string_view, 10> TEENS = {"sampu",     "labing-isa",  "labindalawa", "labintatlo",
                                                    "labing-apat", "labinlima", "labing-anim", "labimpito",
                                                    "labingwalo", "labinsiyam"};
constexpr std::array<std::string_view, 10> TENS = {"",        "sampu",    "dalawampu", "tatlumpu", "apatnapu",
                                                   "limampu", "animnapu", "pitumpu",   "walumpu",  "siyamnapu"};
constexpr std::array<std::string_view, 10> HUNDREDS = {
    "",          "isang daan", "dalawang daan", "tatlong daan", "apat na daan",
    "limang daan", "anim na daan", "pitong daan", "walong daan", "siyam na daan"};
constexpr std::array<std::string_view, 6> SCALES = {"", "libo", "milyon", "bilyon", "trilyon", "kuwadrilyon"};
// Groups of three after the first: up to the quadrillions.
constexpr size_t MAX_FURTHER_GROUPS = 5;

// Words for a group up to 999; zero adds nothing, and a larger value would index past HUNDREDS.
// 345 gives "tatlong daan at apatnapu't lima".
void append_group(std::string & out, unsigned g) {
    const unsigned h = g / 100;
    const unsigned r = g % 100;
    if (h > 0) {
        out += HUNDREDS[h];
        if (r > 0) {
            out += " at ";
        }
    }
    if (r >= 1 && r <= 9) {
        out += ONES[r];
    } else if (r >= 10 && r <= 19) {
        out += TEENS[r - 10];
    } else if (r >= 20) {
        out += TENS[r / 10];
        if (r % 10 > 0) {
            out += "'t ";
            out += ONES[r % 10];
        }
    }
}

// Group words end in a lower-case letter.
void link_group(std::string & out) {
    const char last = out.back();
    if (last == 'a' || last == 'e' || last == 'i' || last == 'o' || last == 'u') {
        out += "ng";
    } else if (last == 'n') {
        out.back() = 'n';
        out += "g";
    } else {
        out += " na";
    }
}

}  // namespace

// Meant for 1 up to 18 digits: zero gives an empty string, and digits above the quadrillions group
// drop out. 1500 gives "isang libo limang daan".
std::string spell(uint64_t n) {
    std::string out;
    uint64_t scale = 1000000000000000ULL;
    for (int k = 5; k >= 0; --k, scale /= 1000) {
        const unsigned g = static_cast<unsigned>((n / scale) % 1000);
        if (g == 0) {
            continue;
        }
        if (!out.empty()) {
            out += ' ';
        }
        append_group(out, g);
        if (k > 0) {
            link_group(out);
            out += ' ';
            out += SCALES[static_cast<size_t>(k)];
        }
    }
    return out;
}

std::optional<std::string> cardinal(std::string_view digits) {
    if (digits == "0") {
        return std::string(ONES[0]);
    }
    // A leading zero is refused so that a caller can read the digits singly instead. With at most
    // 15 digits, the conversion below cannot overflow.
    if (digits.empty() || digits.size() > 15 || digits[0] == '0' || !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    return spell(std::stoull(std::string(digits)));
}

std::optional<std::string> cardinal_with_sep(std::string_view text) {
    // Comma and point both count as group separators here, so "1.234" is 1234 and not a decimal.
    if (text.find_first_of(",.") == std::string_view::npos) {
        return cardinal(text);
    }
    const std::optional<uint64_t> value = grouped_value(text);
    if (!value) {
        return std::nullopt;
    }
    return spell(*value);
}

std::optional<uint64_t> grouped_value(std::string_view text) {
    uint64_t value = 0;
    size_t pieces = 0;
    size_t at = 0;
    while (true) {
        const size_t sep = text.find_first_of(",.", at);
        const std::string_view piece = text.substr(at, sep == std::string_view::npos ? std::string_view::npos : sep - at);
        // The first piece has one to three digits and no leading zero, each later one exactly
        // three: "12,345" is 12 * 1000 + 345, while "1,23" and "1,234," are refused.
        const bool ok = pieces == 0 ? (!piece.empty() && piece.size() <= 3 && piece[0] != '0')
                                    : piece.size() == 3;
        // Six pieces are the most accepted, 18 digits in all, which fits in 64 bits and in the
        // scales of `spell`.
        if (!ok || !common::all_ascii_digits(piece) || pieces > MAX_FURTHER_GROUPS) {
            return std::nullopt;
        }
        value = value * 1000 + std::stoull(std::string(piece));
        ++pieces;
        if (sep == std::string_view::npos) {
            break;
        }
        at = sep + 1;
    }
    return value;
}

std::optional<std::string> digit_sequence(std::string_view digits) {
    if (!common::only_ascii_digits(digits)) {
        return std::nullopt;
    }
    std::string out;
    for (const char d : digits) {
        if (!out.empty()) {
            out += ' ';
        }
        out += ONES[static_cast<size_t>(d - '0')];
    }
    return out;
}

// Same linkers as `link_group`, but for a word from outside: it may be empty or end in a capital
// or a non-letter. False means that no linker fits and `word` is unchanged.
bool link_in_place(std::string & word) {
    if (word.empty()) {
        return false;
    }
    const char last = word.back();
    if (std::string_view("AEIOUaeiou").find(last) != std::string_view::npos) {
        word += "ng";
        return true;
    }
    if (last == 'N' || last == 'n') {
        word.back() = 'n';
        word += "g";
        return true;
    }
    if (common::is_ascii_letter(static_cast<unsigned char>(last))) {
        word += " na";
        return true;
    }
    return false;
}

}  // namespace talvex_textnorm::lang::tl::graph_utils
