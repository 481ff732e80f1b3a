#pragma once

// The Portuguese cardinal tagger and the number words of every Portuguese tagger: digits,
// optionally negative and grouped in threes, written as words into the tag text.

#include "../graph_utils.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::pt::taggers::cardinal {

// Number words and their weight adjustment (millionths).
struct Words {
    std::string words;
    int64_t adjust = 0;
};

// A scale row: "um milhão", " milhões", 0.
struct Scale {
    std::string one_label;
    std::string plural_suffix;
    size_t magnitude = 0;
};

// The number-word set, built from the cardinal tables.
class Num {
  public:
    std::array<std::string, 10> ones;      // [0] empty
    std::array<std::string, 10> teens;     // [d]: 10 + d
    std::array<std::string, 10> tens;      // [0], [1] empty
    std::array<std::string, 10> hundreds;  // [0], [1] empty
    std::string zero;
    std::string connector;  // " e "
    std::string thousand;
    std::string hundred_100;
    std::string hundred_1;
    std::vector<Scale> scales;  // million, billion, trillion

    // The words of 1 to 24 digits (10 to 15 in the short scale), or nothing.
    std::optional<Words> value(const std::vector<uint8_t> & digits) const;

    void digit1(std::string & out) const;
    bool tens2(uint8_t t, uint8_t u, std::string & out) const;
    bool hundreds3(uint8_t h, uint8_t t, uint8_t u, std::string & out) const;
    bool h_comp(uint8_t h, uint8_t t, uint8_t u, std::string & out) const;
    bool h_comp_no_one(uint8_t h, uint8_t t, uint8_t u, std::string & out) const;
    void suffix_after_mil(uint8_t h, uint8_t t, uint8_t u, std::string & out) const;
    bool t_comp6(const uint8_t * g, std::string & out) const;
    void u6_pure(const uint8_t * g, std::string & out) const;
    bool scale3(const uint8_t * g, const Scale & scale, std::string & out) const;
    bool graph9(const uint8_t * g, std::string & out) const;

  private:
    std::optional<Words> short_scale(const std::vector<uint8_t> & digits) const;
    // The `m` digits after a scale word of `m` zeros (nine or more, a multiple of three).
    bool below_scale(const uint8_t * g, size_t m, std::string & out) const;
    std::optional<Words> grouped(const std::vector<uint8_t> & digits) const;
};

const Num & num();
// The word of each digit: «zero», «um» ... «nove».
const std::array<std::string, 10> & digit_words();

// The longest digit string read.
constexpr size_t MAX_DIGITS = 32;

// Whether number words end in a scale word, which takes «de» before a noun: «três milhões de
// pessoas».
bool ends_in_scale(std::string_view words);

// Plain ASCII digits, or 1 to 3 digits followed by groups of '.' or ' ' and three digits.
std::optional<Words> graph(std::u32string_view chars);
// A plain run of 1 to 32 ASCII digits.
std::optional<Words> graph_digits(std::u32string_view chars);
// Two numbers joined by a hyphen or an en dash, a range or a score, `join` between their words:
// «15-20» quinze a vinte.
std::optional<Words> range(std::u32string_view chars, std::string_view join);
// `cardinal { [negative: "true" ]integer: "W" }` for an optional '-' and graph.
std::optional<graph_utils::Tagged> tag(std::u32string_view chars);

class Cardinal {
  public:
    bool starts(char32_t c) const;
    size_t word_limit(std::u32string_view chars, size_t start) const;
    std::optional<graph_utils::Tagged> tag(std::u32string_view span) const {
        return cardinal::tag(span);
    }
};

}  // namespace talvex_textnorm::lang::pt::taggers::cardinal

namespace talvex_textnorm::lang::pt::taggers {
using cardinal::Cardinal;
}  // namespace talvex_textnorm::lang::pt::taggers
