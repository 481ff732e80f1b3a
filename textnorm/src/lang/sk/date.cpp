/*
 * Recognises a date in ISO form, writes it as tagged fields with Slovak genitives, and cuts a year
 * marker or a final point off a written date. With `building()` off, `iso` stops once the text is
 * known to match, and its result then holds the reading of the year alone.
 */
#include "date.h"

#include "../common.h"
#include "number.h"

namespace talvex_textnorm::lang::sk::date {

const std::array<std::string_view, 31> DAY_GENITIVES = {
    "prvého",          "druhého",          "tretieho",          "štvrtého",           "piateho",
    "šiesteho",        "siedmeho",         "ôsmeho",            "deviateho",          "desiateho",
    "jedenásteho",     "dvanásteho",       "trinásteho",        "štrnásteho",         "pätnásteho",
    "šestnásteho",     "sedemnásteho",     "osemnásteho",       "devätnásteho",       "dvadsiateho",
    "dvadsiateho prvého", "dvadsiateho druhého", "dvadsiateho tretieho", "dvadsiateho štvrtého",
    "dvadsiateho piateho", "dvadsiateho šiesteho", "dvadsiateho siedmeho", "dvadsiateho ôsmeho",
    "dvadsiateho deviateho", "tridsiateho", "tridsiateho prvého"};
const std::array<std::string_view, 12> MONTH_GENITIVES = {"januára", "februára", "marca",     "apríla",
                                                          "mája",    "júna",     "júla",      "augusta",
                                                          "septembra", "októbra", "novembra", "decembra"};

namespace {

// The value of exactly two ASCII digits within [low, high], or 0.
unsigned two_digits(std::string_view text, unsigned low, unsigned high) {
    // 0 stands for no match, so `low` has to be at least 1. "05" gives 5, while "5" and a month
    // "13" give 0.
    if (text.size() != 2 || !common::all_ascii_digits(text)) {
        return 0;
    }
    const unsigned v = static_cast<unsigned>((text[0] - '0') * 10 + (text[1] - '0'));
    return v >= low && v <= high ? v : 0;
}

}  // namespace

Text iso(std::string_view text) {
    const size_t first = text.find('-');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t second = text.find('-', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view y = text.substr(0, first);
    // "2024-05-17" has its hyphens at 4 and 7, giving "05" and "17"; a third hyphen would land in
    // the day and fail the two-digit test.
    const unsigned m = two_digits(text.substr(first + 1, second - first - 1), 1, 12);
    const unsigned d = two_digits(text.substr(second + 1), 1, 31);
    if (y.size() != 4 || m == 0 || d == 0) {
        return std::nullopt;
    }
    const Text year = number::positive(y);
    if (!year || !building()) {
        return year;
    }
    std::string out;
    common::TagWriter tag(out, "date");
    tag.field("year", *year);
    // Both numbers are at least 1 here, so the subtraction cannot wrap, and 12 and 31 reach the
    // last entries.
    tag.field("month", MONTH_GENITIVES[m - 1]);
    tag.field("day", DAY_GENITIVES[d - 1]);
    tag.close();
    return out;
}

std::pair<std::string_view, bool> suffix(std::string_view text) {
    // Runs before the bare point, or "2024 r." would lose only its point and keep the r. One
    // marker is cut at most: "2024 r." leaves its blank behind, while " roku" takes the blank
    // along.
    for (std::string_view marker : {" roku", "г.", "g.", "r."}) {
        if (common::ends_with(text, marker)) {
            return {text.substr(0, text.size() - marker.size()), true};
        }
    }
    if (common::ends_with(text, ".")) {
        return {text.substr(0, text.size() - 1), true};
    }
    return {text, false};
}

}  // namespace talvex_textnorm::lang::sk::date
