#pragma once

// What the Finnish classifier and classification step share: the reading of a span, the
// candidate ids and the tag texts.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::fi {

// Hyphen-minus, en dash and em dash, in the order ranges try them.
constexpr std::array<std::string_view, 3> DASHES = {"-", "\u2013", "\u2014"};
// The dashes and the dots a range with a sign or a unit may also take: -3...+4 astetta, and an
// en dash between blanks: 5 – 10 km.
constexpr std::array<std::string_view, 6> RANGE_MARKS = {DASHES[0], DASHES[1], DASHES[2], "...", "\u2026", " \u2013 "};

inline bool holds_dash(std::string_view text) {
    for (const std::string_view dash : DASHES) {
        if (text.find(dash) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

struct Split {
    std::string_view left;
    std::string_view right;
};

// `text` cut at the first `separator`, which belongs to neither side.
inline std::optional<Split> split_first(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return Split{text.substr(0, at), text.substr(at + separator.size())};
}

// Candidate ids; the core adds them up as a late tie-break between paths.
enum Id : int32_t {
    WHITELIST = 0,
    ORDINAL_PHRASE = 1,  // also a clock reading of a text without a dash
    CLOCK = 2,
    DATE = 3,  // also a clock reading of a text with a dash
    ELECTRONIC = 4,
    TELEPHONE = 5,
    MONEY = 6,
    MONEY_RANGE = 7,
    RATIO = 8,
    MEASURE = 9,
    FRACTION = 10,
    DECIMAL = 11,
    ORDINAL = 12,
    CARDINAL = 13,
    GENITIVE = 14,  // a cardinal before a noun in the genitive
    PLAIN = 100,
};

// One reading of a whole span: weight in units (1.0 is the candidate weight 1000000), id
// and tag text (empty for the plain reading at top level, which materialize writes).
struct Reading {
    double      weight = 0.0;
    int32_t     id = PLAIN;
    std::string tag;
};

// `name: "words"` with every blank written as U+00A0.
std::string tag(std::string_view words);
// `name: "text"` around the text exactly as written.
std::string verbatim_tag(std::string_view text);
// `date { year: "..." month: "..." day: "..." }`, blanks of the words as U+00A0.
std::string date_tag(std::string_view year, std::string_view month, std::string_view day);

// The position of the first byte of `text` from `from` on that is (or is not) one of `set`;
// plain loops, as the sets are a few bytes and the texts short.
inline size_t first_of(std::string_view text, std::string_view set, size_t from = 0) {
    for (size_t i = from; i < text.size(); ++i) {
        for (const char c : set) {
            if (text[i] == c) {
                return i;
            }
        }
    }
    return std::string_view::npos;
}
inline size_t first_not_of(std::string_view text, std::string_view set) {
    for (size_t i = 0; i < text.size(); ++i) {
        bool found = false;
        for (const char c : set) {
            found = found || text[i] == c;
        }
        if (!found) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Units as a candidate weight: rounded half away from zero, NaN as 0, saturated at the
// largest signed 64-bit value.
int64_t to_weight(double units);

}  // namespace talvex_textnorm::lang::fi
