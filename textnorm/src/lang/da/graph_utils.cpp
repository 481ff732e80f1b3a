/*
 * Builds Danish number words by appending them to a string the caller owns, and offers small tests
 * and a splitter for UTF-8 text. append_integer only narrows the length before it hands over to
 * append_long_integer, which checks the digits, turns them into a 64-bit value and walks it from
 * the largest scale down. Each three-digit group goes through write_under_thousand and
 * write_under_hundred. The check comes before the first append, so a refused text leaves the
 * string as it was.
 */
#include "graph_utils.h"

#include "../common.h"

#include "../../text.h"

#include <array>

namespace talvex_textnorm::lang::da {

namespace {

constexpr std::array<std::string_view, 10> NEUTER_UNITS = {"nul", "et",   "to",   "tre",  "fire",
                                                           "fem", "seks", "syv", "otte", "ni"};
constexpr std::array<std::string_view, 10> COMMON_UNITS = {"nul", "en",   "to",   "tre",  "fire",
                                                           "fem", "seks", "syv", "otte", "ni"};
constexpr std::array<std::string_view, 10> TEENS = {"ti",     "elleve",  "tolv",   "tretten", "fjorten",
                                                    "femten", "seksten", "sytten", "atten",   "nitten"};
// The first two entries are empty because numbers below twenty take their words from the units and
// the teens.
constexpr std::array<std::string_view, 10> TENS = {"",    "",           "tyve", "tredive", "fyrre",
                                                   "halvtreds", "tres", "halvfjerds", "firs", "halvfems"};

struct Scale {
    uint64_t         divisor;
    std::string_view singular;
    std::string_view plural;
};

constexpr std::array<Scale, 4> SCALES = {{
    {1000000000000000ULL, "billiard", "billiarder"},
    {1000000000000ULL, "billion", "billioner"},
    {1000000000ULL, "milliard", "milliarder"},
    {1000000ULL, "million", "millioner"},
}};

void write_under_hundred(std::string & out, uint16_t n, bool common_gender) {
    if (n <= 9) {
        out += common_gender ? COMMON_UNITS[n] : NEUTER_UNITS[n];
    } else if (n <= 19) {
        out += TEENS[n - 10];
    } else {
        // The unit comes before the ten and is "en" whatever the gender: 21 is "enogtyve", 45
        // "femogfyrre". A round ten has no unit part.
        if (n % 10 != 0) {
            out += COMMON_UNITS[n % 10];
            out += "og";
        }
        out += TENS[n / 10];
    }
}

}  // namespace

void write_under_thousand(std::string & out, uint16_t n, bool common_gender) {
    if (n < 100) {
        write_under_hundred(out, n, common_gender);
        return;
    }
    // From 100 to 199 the word is a bare "hundrede"; 345 gives "trehundrede og femogfyrre".
    if (n >= 200) {
        out += NEUTER_UNITS[n / 100];
    }
    out += "hundrede";
    if (n % 100 != 0) {
        out += " og ";
        write_under_hundred(out, n % 100, common_gender);
    }
}

bool append_integer(std::string & out, std::string_view digits, bool common_gender) {
    return digits.size() <= 15 && append_long_integer(out, digits, common_gender);
}

bool append_long_integer(std::string & out, std::string_view digits, bool common_gender) {
    // Eighteen digits fit into 64 bits, so the sum below cannot overflow. "0" passes, "007" does
    // not.
    if (digits.empty() || digits.size() > 18 || !common::all_ascii_digits(digits) ||
        (digits.size() > 1 && digits[0] == '0')) {
        return false;
    }
    uint64_t v = 0;
    for (char c : digits) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    out.reserve(out.size() + 10 * digits.size());
    if (v < 1000) {
        // The gender reaches only the value one itself: 101 ends in "et" even for a common-gender
        // noun.
        write_under_thousand(out, static_cast<uint16_t>(v), common_gender && v == 1);
        return true;
    }
    // Remembers where this number starts, so that words already in `out` bring no blank in front
    // of it.
    const size_t entry = out.size();
    const auto blank_if_grown = [&out, entry] {
        if (out.size() > entry) {
            out += ' ';
        }
    };
    for (const Scale & scale : SCALES) {
        // The three digits that belong to this scale: for 2345000000 the milliard gives 2 and the
        // million 345.
        const auto e = static_cast<uint16_t>((v / scale.divisor) % 1000);
        if (e == 0) {
            continue;
        }
        blank_if_grown();
        if (e == 1) {
            out += "en ";
            out += scale.singular;
        } else {
            write_under_thousand(out, e, true);
            out += ' ';
            out += scale.plural;
        }
    }
    const auto t = static_cast<uint16_t>((v / 1000) % 1000);
    const auto r = static_cast<uint16_t>(v % 1000);
    if (t != 0) {
        blank_if_grown();
        // One thousand is a bare "tusind": 1045 is "tusind og femogfyrre", 2300 "to tusind
        // trehundrede".
        if (t != 1) {
            write_under_thousand(out, t, false);
            out += ' ';
        }
        out += "tusind";
        if (r != 0) {
            out += r < 100 ? " og " : " ";
            write_under_thousand(out, r, false);
        }
    } else if (r != 0) {
        blank_if_grown();
        write_under_thousand(out, r, false);
    }
    return true;
}

std::vector<std::string_view> split_at(std::string_view text, std::string_view marks) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find_first_of(marks, from);
        // Without a further mark the piece runs to the end, so an empty text gives one empty
        // piece.
        parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

// `at` must lie inside the text. The two longer dashes take three bytes each in UTF-8.
size_t dash_length(std::string_view text, size_t at) {
    if (text[at] == '-') {
        return 1;
    }
    return text.compare(at, 3, "\u2013") == 0 || text.compare(at, 3, "\u2014") == 0 ? 3 : 0;
}

bool has_letter(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        if (common::is_alphabetic(text::next_char(text, at))) {
            return true;
        }
    }
    return false;
}

bool has_digit(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

}  // namespace talvex_textnorm::lang::da
