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
extern const std::array<std::string_view, 7> VERSION_WORDS;
extern const std::array<std::string_view, 10> NUMBER_PREFIXES;
// A legal act written short before its number and year (Ν. 4412/2016, Π.Δ. 80/2016) and its
// name in the nominative, the accusative and the genitive.
struct LegalAct {
    std::string_view written;
    std::string_view nominative;
    std::string_view accusative;
    std::string_view genitive;
};
extern const std::array<LegalAct, 4> LEGAL_ACTS;

// The weekdays written short in a timetable (Δευ, Παρ).
struct Weekday {
    std::string_view written;
    std::string_view spoken;
};
extern const std::array<Weekday, 9> WEEKDAYS;

number::Words whitelist(std::string_view text);

// A number in e-notation, its mantissa after a comma or a point: "1e-3" is ένα επί δέκα στην
// μείον τρίτη, "6,02e23" έξι κόμμα μηδέν δύο επί δέκα στην εικοστή τρίτη.
number::Words e_notation(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::whitelist
