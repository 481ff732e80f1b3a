#pragma once

// Every reading of a Danish span, in a fixed order of categories: each with its words,
// its weight and its kind, so that the union finds a reading again by kind and index.

#include "graph_utils.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::da {

// The kinds of reading, in the order the dispatcher consults them.
enum Kind : uint32_t {
    WHITELIST = 0,
    ROMAN = 1,
    CLOCK = 2,
    DATE = 3,
    MEASURE = 4,
    MONEY = 5,
    FRACTION = 6,
    DECIMAL = 7,
    ORDINAL = 8,
    TELEPHONE = 9,
    CARDINAL = 10,
    ELECTRONIC = 11,
    VERBATIM = 12,
};

struct Reading {
    std::string text;
    double      weight;  // 1.1 for 1100000
    uint32_t    kind;
};

// The calls before an emergency number, read digit by digit after them (Ring 112, Ring til 112).
inline constexpr std::array<std::string_view, 6> EMERGENCY_CALLS = {"Ring",     "ring",     "ringe",
                                                                    "Ring til", "ring til", "ringe til"};

std::vector<Reading> readings(std::string_view text);

// The categories the dispatcher assembles around the readers.
std::vector<std::string> clock_category(std::string_view text);
std::optional<Scored>    measure_category(std::string_view text);
std::optional<Scored>    money_category(std::string_view text);
std::optional<Scored>    fraction_category(std::string_view text);
std::vector<Scored>      decimal_category(std::string_view text);
std::vector<Scored>      ordinal_category(std::string_view text);

}  // namespace talvex_textnorm::lang::da
