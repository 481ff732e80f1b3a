#pragma once

// Czech measures: a number and a unit, the noun inflected by the number, degrees, signs
// and ranges, and the byte indexes the collector tests a span with.

#include "numbers.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::cs::measure {

struct Unit {
    std::vector<std::string> keys;
    std::string              one;
    std::string              few;
    std::string              many;
    bool                     feminine = false;
    std::string              decimal;  // after a decimal number: "kilometru", "míle", "tisíce"
};

// A unit read with one phrase after most numbers; 1 to 4 take their own forms.
struct FixedUnit {
    std::vector<std::string> keys;
    std::string              phrase;
    std::string              one;
    std::string              few;
    bool                     feminine = false;
    std::string              decimal;  // after a decimal number
};

struct UnitKey {
    std::string_view key;
    const Unit *     unit;
};

struct Indexes {
    std::vector<Unit>                        units;
    std::vector<FixedUnit>                   fixed;
    std::array<std::vector<UnitKey>, 256> suffix;                       // by the key's last byte
    std::array<bool, 256>                 end{};                        // bytes that end some unit
};

// Percentage points written with a blank, read as the unit "p.b.": «2 p. b.» dva procentní body.
constexpr std::string_view SPACED_POINTS = " p. b.";

// Built on first use from cs-units.tsv and cs-fixed-units.tsv.
const Indexes & indexes();

std::optional<Reading> choice(std::string_view number, bool decimal_first);
std::optional<Reading> core(std::string_view text, bool decimal_first);
std::optional<Reading> parse(std::string_view text, bool left_decimal_first, bool decimal_first);
// An angle or a coordinate: degrees, minutes, optional seconds and the side of the world
// ("30°15′", "50°05′N", "48°51′24″N").
std::optional<std::string> coordinate(std::string_view text);

// The number words for `unit` after a number other than 1 to 4: a feminine unit takes
// "dvě" and "jedna" at the end.
std::string agreed(std::string words, bool feminine);
// Whether a feminine or neuter noun a count often stands before follows `end` after one blank,
// in the form after two to four: «2 noci» dvě noci, «2 vejce» dvě vejce.
bool dve_noun_after(std::u32string_view chars, size_t end);

// The accusative singular of a unit written `symbol` («na km²» na kilometr čtvereční, «za kWh» za
// kilowatthodinu); a unit of more than one word that is not masculine has none here.
std::optional<std::string> unit_accusative(std::string_view symbol);

}  // namespace talvex_textnorm::lang::cs::measure
