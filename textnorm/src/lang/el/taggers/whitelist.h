#pragma once

// Abbreviations, titles before a name, version numbers, number signs, a few symbols,
// exponents, sums and equations.

#include "../number.h"

#include <array>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::el::taggers::whitelist {

struct Abbreviation {
    std::string written;
    std::string spoken;
};
const std::vector<Abbreviation> & abbreviations();

extern const std::array<std::string_view, 6> TITLE_WORDS;
extern const std::array<std::string_view, 5> VERSION_WORDS;
extern const std::array<std::string_view, 9> NUMBER_PREFIXES;
// "Ν." before the number and year of a law (Ν. 4412/2016).
extern const std::array<std::string_view, 2> LAW_PREFIXES;

// The weekdays written short in a timetable (Δευ, Παρ).
struct Weekday {
    std::string_view written;
    std::string_view spoken;
};
extern const std::array<Weekday, 9> WEEKDAYS;

number::Words whitelist(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::whitelist
