/*
 * Turns a span such as "3." or a number after the prefix into at most one reading, by looking it
 * up in fixed word tables. The last character picks the path: a span ending in a full stop is
 * settled by the plain table and never tried against the definite one. The feminine lookup works
 * apart from both and gives a bare word without a weight.
 */
#include "ordinal.h"

#include "../common.h"

#include <array>
#include <string>
#include <utility>

namespace talvex_textnorm::lang::he::ordinal {

namespace {

constexpr int64_t WEIGHT = 1020000;

// Indexed by the number itself; the empty entry at 0 only fills the gap and is never returned.
constexpr std::array<std::string_view, 11> PLAIN = {"",      "ראשון", "שני",   "שלישי", "רביעי", "חמישי",
                                                    "שישי",  "שביעי", "שמיני", "תשיעי", "עשירי"};

// Keys are compared as text, so a number without a row, such as 14, or a padded one, such as "05",
// has no reading.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> DEFINITE = {{
    {"1", "הראשון"},      {"2", "השני"},        {"3", "השלישי"},      {"4", "הרביעי"},  {"5", "החמישי"},
    {"6", "השישי"},       {"7", "השביעי"},      {"8", "השמיני"},      {"9", "התשיעי"},  {"10", "העשירי"},
    {"11", "האחד עשר"},   {"12", "השנים עשר"},  {"13", "השלושה עשר"}, {"20", "העשרים"}, {"21", "העשרים ואחד"},
    {"30", "השלושים"},    {"50", "החמישים"},    {"100", "המאה"},
}};

constexpr std::array<std::string_view, 11> FEMININE = {"",       "ראשונה", "שנייה",  "שלישית", "רביעית", "חמישית",
                                                       "שישית",  "שביעית", "שמינית", "תשיעית", "עשירית"};

constexpr std::string_view DEFINITE_PREFIX = "ה-";

}  // namespace

Readings readings(std::string_view text) {
    if (text.size() > 1 && text.back() == '.') {
        // No sign: "+3." is no ordinal.
        const std::string_view number = text.substr(0, text.size() - 1);
        // At most two digits keep std::stoul in range. "03." fails on its leading zero, while
        // "12." passes here and is turned away by the limit of 10 below.
        const bool canonical = common::only_ascii_digits(number) && number[0] != '0' && number.size() <= 2;
        const unsigned n = canonical ? static_cast<unsigned>(std::stoul(std::string(number))) : 0;
        if (n >= 1 && n <= 10) {
            return {{std::string(PLAIN[n]), WEIGHT}};
        }
        return {};
    }
    if (common::starts_with(text, DEFINITE_PREFIX)) {
        const std::string_view digits = text.substr(DEFINITE_PREFIX.size());
        for (const auto & row : DEFINITE) {
            if (row.first == digits) {
                return {{std::string(row.second), WEIGHT}};
            }
        }
    }
    return {};
}

std::optional<std::string> feminine(std::string_view digits) {
    // Starts at 1 to skip the empty entry; comparing with std::to_string refuses "03" and an empty
    // text.
    for (size_t n = 1; n < FEMININE.size(); ++n) {
        if (digits == std::to_string(n)) {
            return std::string(FEMININE[n]);
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::he::ordinal
