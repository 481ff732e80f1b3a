/*
 * Turns host names and telephone digits into spoken text. Names are cut into labels at full stops
 * and into runs at hyphens and underscores; each run is either letters, kept as written, or
 * digits, read one by one. A single unreadable run refuses the whole name or the ending being
 * tried. domain asks for a known ending and may give several readings, while host takes any ending
 * and gives one.
 */
#include "number.h"
#include "readings.h"

#include "../../text.h"
#include "../common.h"

namespace talvex_textnorm::lang::th {

namespace electronic {

namespace {

// Nine widely used top-level domains, five second-level domains under country codes and
// two country codes, tried in this order.
constexpr std::string_view DOMAIN_ENDINGS[] = {
    ".com", ".net", ".org", ".info", ".biz", ".edu", ".gov", ".io", ".app",
    ".co.th", ".ac.th", ".go.th", ".or.th", ".co.uk",
    ".th", ".jp",
};

// Every character other than a hyphen or underscore gets the word for a full stop, so callers must
// pass separators only.
std::string_view separator_word(char c) {
    switch (c) {
    case '-':
        return SEPARATORS[0];
    case '_':
        return SEPARATORS[1];
    default:
        return DOT;
    }
}

}  // namespace

std::optional<std::string> run(std::string_view text) {
    if (common::only_ascii_letters(text)) {
        return std::string(text);
    }
    // A run mixing letters and digits, such as "abc123", is refused.
    return common::only_ascii_digits(text) ? number::digit_words(text) : std::nullopt;
}

std::optional<std::string> body(std::string_view text, bool dots) {
    std::string out;
    size_t piece = 0;
    // The loop goes one step past the end so that the last run is closed like the others.
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool last = i == text.size();
        const bool separator = !last && (text[i] == '-' || text[i] == '_' || (dots && text[i] == '.'));
        if (!last && !separator) {
            continue;
        }
        const std::optional<std::string> words = run(text.substr(piece, i - piece));
        if (!words) {
            return std::nullopt;
        }
        out += *words;
        if (separator) {
            out += separator_word(text[i]);
        }
        piece = i + 1;
    }
    return out;
}

std::vector<std::string> domain(std::string_view text) {
    std::vector<std::string> readings;
    // Every ending ends in a letter.
    if (text.empty() || !common::is_ascii_letter(text.back())) {
        return readings;
    }
    // The search goes on after a match: "x.co.th" fits both ".co.th" and ".th" and yields the same
    // words twice.
    for (const std::string_view ending : DOMAIN_ENDINGS) {
        if (!common::ends_with(text, ending)) {
            continue;
        }
        // Host names of several labels (www.example.com) read label by label.
        const std::optional<std::string> rest = body(text.substr(0, text.size() - ending.size()), true);
        if (!rest) {
            continue;
        }
        std::string words = *rest;
        for (const char c : ending) {
            if (c == '.') {
                words += DOT;
            } else {
                words.push_back(c);
            }
        }
        readings.push_back(std::move(words));
    }
    return readings;
}

std::optional<std::string> host(std::string_view text) {
    std::string out;
    size_t piece = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '.') {
            continue;
        }
        const std::optional<std::string> words = body(text.substr(piece, i - piece), false);
        if (!words) {
            return std::nullopt;
        }
        // `piece` is 0 only for the first label, so the full stop is spoken between labels and not
        // before the first.
        out += piece == 0 ? "" : DOT;
        out += *words;
        piece = i + 1;
    }
    return out;
}

}  // namespace electronic

namespace other {

std::vector<std::string> telephone_digits(std::u32string_view chars) {
    std::vector<std::string> names;
    for (const char32_t c : chars) {
        std::string digit;
        text::append_utf8(digit, c);
        // A character without a digit reading is left out, so the result can be shorter than the
        // input.
        if (std::optional<std::string> name = number::digit_words(digit)) {
            names.push_back(std::move(*name));
        }
    }
    return names;
}

}  // namespace other

}  // namespace talvex_textnorm::lang::th
