/*
 * Writes the quoted fields of tag texts, with blanks turned into common::NBSP except where the
 * text must stay verbatim, and converts a weight in units to an integer scaled by a million.
 */
#include "readings.h"

#include "../common.h"

#include <cmath>
#include <limits>

namespace talvex_textnorm::lang::fi {

namespace {

void append_words(std::string & out, std::string_view words) {
    for (const char c : words) {
        if (c == ' ') {
            out += common::NBSP;
        } else {
            out += c;
        }
    }
}

void append_field(std::string & out, std::string_view name, std::string_view words) {
    out.append(name).append(": \"");
    append_words(out, words);
    out.append("\" ");
}

}  // namespace

std::string tag(std::string_view words) {
    std::string out;
    // The 8 extra bytes are the seven before the words and the closing quote; blanks that grow may
    // still need more.
    out.reserve(words.size() + 8);
    out += "name: \"";
    append_words(out, words);
    out += '"';
    return out;
}

std::string verbatim_tag(std::string_view text) {
    std::string out = "name: \"";
    out.append(text);
    out += '"';
    return out;
}

std::string date_tag(std::string_view year, std::string_view month, std::string_view day) {
    std::string out = "date { ";
    append_field(out, "year", year);
    append_field(out, "month", month);
    append_field(out, "day", day);
    out += '}';
    return out;
}

int64_t to_weight(double units) {
    if (std::isnan(units)) {
        return 0;
    }
    const double x = std::round(units * 1000000.0);
    // This double is 2^63, one past the largest int64_t, so equality must saturate too; casting it
    // would be undefined.
    if (x >= 9.223372036854775807e18) {
        return std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(x);
}

}  // namespace talvex_textnorm::lang::fi
