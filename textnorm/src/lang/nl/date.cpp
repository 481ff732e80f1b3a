#include "date.h"

#include "numeric.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::nl::date {

namespace {

constexpr std::array<std::string_view, 12> MONTH_NAMES = {"januari",   "februari", "maart",    "april",
                                                          "mei",       "juni",     "juli",     "augustus",
                                                          "september", "oktober",  "november", "december"};
// Indexed like MONTH_NAMES; "mei" has none.
constexpr std::array<std::string_view, 12> MONTH_ABBREVIATIONS = {"jan", "feb", "mrt", "apr", "",    "jun",
                                                                  "jul", "aug", "sep", "okt", "nov", "dec"};

}  // namespace

std::optional<std::string> day(std::string_view text) {
    if (text.size() != 2 || text == "00") {
        return std::nullopt;
    }
    return cardinal::raw(text[0] == '0' ? text.substr(1) : text);
}

std::optional<std::string_view> month(std::string_view text) {
    if (!text.empty() && text.size() <= 2 && common::only_ascii_digits(text)) {
        const uint64_t v = digits_value(text);
        if (v < 1 || v > 12) {
            return std::nullopt;
        }
        return MONTH_NAMES[v - 1];
    }
    for (const std::string_view name : MONTH_NAMES) {
        if (text == name) {
            return name;
        }
    }
    if (!text.empty() && text.back() == '.') {
        text.remove_suffix(1);
    }
    if (text == "sept") {
        return MONTH_NAMES[8];
    }
    for (size_t m = 0; m < MONTH_ABBREVIATIONS.size(); ++m) {
        if (text.size() == 3 && text == MONTH_ABBREVIATIONS[m]) {
            return MONTH_NAMES[m];
        }
    }
    return std::nullopt;
}

Readings years(std::string_view text) {
    if (text.size() < 4 || text.size() > 6 || !common::only_ascii_digits(text) || text[0] == '0') {
        return {};
    }
    return numeric::integer(text);
}

}  // namespace talvex_textnorm::lang::nl::date
