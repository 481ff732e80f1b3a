/*
 * Turns a number with a decimal point, a number with a scale letter, or two decimals joined by a
 * dash into Hebrew words with weights. decimal_num is the shared parser: readings runs it on the
 * whole text, on the part before a scale letter and on both ends of a range, and adds a different
 * offset for each form. The fraction and measure readers call it directly and add offsets of their
 * own, so a change to its weights moves their results too.
 */
#include "decimal.h"

#include "../common.h"
#include "cardinal.h"

#include <array>
#include <optional>
#include <utility>

namespace talvex_textnorm::lang::he::decimal {

namespace {

// Lower weights are preferred. "2.50" weighs 950000 + 2000000 = 2950000 digit by digit and 1050000
// + 2000000 = 3050000 with fifty as one number.
constexpr int64_t DIGITS_WEIGHT = 950000;
constexpr int64_t PAIR_WEIGHT = 1050000;
constexpr int64_t PLAIN_OFFSET = 2000000;
constexpr int64_t SCALED_OFFSET = 900000;
constexpr int64_t RANGE_OFFSET = 1950000;

struct Scale {
    char letter;
    std::string_view word;
    std::string_view zeros;
};
constexpr std::array<Scale, 4> SCALES = {
    {{'k', "אלף", "000"}, {'M', "מיליון", "000000"}, {'B', "מיליארד", "000000000"}, {'T', "טריליון", "000000000000"}}};

}  // namespace

Readings decimal_num(std::string_view text) {
    std::string_view rest;
    const std::string sign = strip_minus(text, rest) ? "מינוס " : "";
    const size_t dot = rest.find('.');
    if (dot == std::string_view::npos) {
        return {};
    }
    const std::optional<std::string> integer = cardinal::base_num(rest.substr(0, dot), false);
    const std::string_view fraction = rest.substr(dot + 1);
    if (!integer || !common::only_ascii_digits(fraction)) {
        return {};
    }
    const std::string head = sign + *integer + " נקודה ";
    // The digit-by-digit reading has to stay first: callers take the first element as the words of
    // a decimal.
    Readings out = {{head + cardinal::digit_by_digit(fraction), DIGITS_WEIGHT}};
    if (fraction.size() == 2) {
        out.push_back({head + *cardinal::base_num(fraction, false), PAIR_WEIGHT});
    }
    return out;
}

Readings readings(std::string_view text) {
    Readings out = decimal_num(text);
    for (Reading & r : out) {
        r.weight += PLAIN_OFFSET;
    }
    for (const Scale & scale : SCALES) {
        if (text.empty() || text.back() != scale.letter) {
            continue;
        }
        const std::string_view number = drop_last_blank(text.substr(0, text.size() - 1));
        for (const Reading & r : decimal_num(number)) {
            out.push_back({r.words + " " + std::string(scale.word), r.weight + SCALED_OFFSET});
        }
        std::string_view unsigned_part;
        const std::string sign = strip_minus(number, unsigned_part) ? "מינוס " : "";
        // A whole count is read as the full number: "10k" is עשרת אלפים.
        if (common::only_ascii_digits(unsigned_part) && !unsigned_part.empty() && unsigned_part[0] != '0') {
            // The zeros are appended as text, so "10k" is looked up as "10000". If base_num
            // refuses that, the branch below is not tried. A count led by 0 goes there instead and
            // keeps the scale word.
            if (const std::optional<std::string> w =
                    cardinal::base_num(std::string(unsigned_part) + std::string(scale.zeros), false)) {
                out.push_back({sign + *w, SCALED_OFFSET});
            }
        } else if (const std::optional<std::string> w = cardinal::base_num(unsigned_part, false)) {
            out.push_back({sign + *w + " " + std::string(scale.word), SCALED_OFFSET});
        }
    }
    // Starting at 1 keeps a leading minus from being taken for the range dash. "1.5-2.5" weighs
    // 950000 + 1950000 + 950000 = 3850000.
    for (size_t i = dash_start(text, 1); i < text.size(); i = dash_start(text, i)) {
        size_t width = 0;
        if (dash_at(text, i, width)) {
            const Readings left = decimal_num(text.substr(0, i));
            const Readings right = left.empty() ? Readings() : decimal_num(text.substr(i + width));
            for (const Reading & a : left) {
                for (const Reading & b : right) {
                    out.push_back({a.words + " עד " + b.words, a.weight + RANGE_OFFSET + b.weight});
                }
            }
            i += width;
        } else {
            text::next_char(text, i);
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::he::decimal
