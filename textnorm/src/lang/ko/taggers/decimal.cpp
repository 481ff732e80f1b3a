/*
 * Turns digits with a decimal point, signed or not, into integer_part and fractional_part fields.
 * A minus sign or the word 마이너스 is consumed first, and the digits behind it go through the same
 * unsigned reading as a bare number. One start can yield several spans with different ends, each
 * carrying its own text and weight.
 */
#include "decimal.h"

#include "cardinal.h"

#include "../number.h"

#include "../../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::ko::taggers::decimal {

namespace {

constexpr std::string_view NEGATIVE_FIELD = "negative: \"마이너스\" ";
// A version costs more than a date: "2024.5.3" stays a date.
constexpr int64_t VERSION_WEIGHT = 60000;

}  // namespace

// Each character indexes the table directly, so points and commas must be split off by the caller,
// as the version loop below does.
void push_digit_syllables(Chars chars, size_t start, size_t end, std::string & out) {
    for (size_t i = start; i < end; ++i) {
        out += number::SINO_DIGITS[chars[i] - '0'];
    }
}

Spans just_decimal_if(Chars chars, size_t start, FnRef<bool(size_t)> keep) {
    Spans list;
    const char32_t c = char_at(chars, start);
    size_t point = 0;
    // A leading zero is a whole part by itself: "0.5" has its point at start + 1, while "00.5"
    // finds another zero there and gives no reading.
    if (c == '0') {
        point = start + 1;
    } else if (is_ascii_digit(c)) {
        point = digit_run_end(chars, start);
        if (point - start > 17) {
            return list;
        }
        // A whole part grouped by commas ("2,534.56").
        point = std::max(point, common::grouped_number_end(chars, start, ','));
    } else {
        return list;
    }
    const std::string whole = cardinal::read(chars, start, point);
    if (char_at(chars, point) != '.' || whole.empty()) {
        return list;
    }
    const std::string head = "integer_part: \"" + whole + "\" fractional_part: \"";
    const size_t f = digit_run_end(chars, point + 1);
    // For "3.14" point is 1 and f is 4, so k takes 3 and 4 and both "3.1" and "3.14" are offered.
    // Starting at point + 2 demands a digit after the point.
    for (size_t k = point + 2; k <= f; ++k) {
        if (keep(k)) {
            std::string text = head;
            push_digit_syllables(chars, point + 1, k, text);
            text += '"';
            graph_utils::add(list, k, std::move(text), 0);
        }
    }
    // A version of up to four parts ("2.3.1", "17.2.1"): each part read after a 점.
    size_t end = f;
    for (int parts = 2; parts < 4 && char_at(chars, end) == '.' && is_ascii_digit(char_at(chars, end + 1)); ++parts) {
        end = digit_run_end(chars, end + 1);
    }
    // Only the longest version is offered: "1.2.3.4.5" ends after its fourth part. The later parts
    // share the fractional field, so "2.3.1" puts 삼점일 there.
    if (end > f && keep(end)) {
        std::string text = head;
        for (size_t i = point + 1; i < end; ++i) {
            if (chars[i] == '.') {
                text += "점";
            } else {
                push_digit_syllables(chars, i, i + 1, text);
            }
        }
        text += '"';
        graph_utils::add(list, end, std::move(text), VERSION_WEIGHT);
    }
    return list;
}

Spans just_decimal(Chars chars, size_t start) {
    return just_decimal_if(chars, start, [](size_t) { return true; });
}

Spans tag(Chars chars, size_t start) {
    if (is_ascii_digit(char_at(chars, start))) {
        return just_decimal(chars, start);
    }
    size_t i = 0;
    if (minus_at(chars, start)) {
        i = start + 1;
    } else if (starts_with(chars, start, U"마이너스")) {
        i = start + 4;
    } else {
        return {};
    }
    Spans list;
    // Ends are positions in the whole of chars, so they carry over without a shift for the sign.
    for (TaggedSpan & reading : just_decimal(chars, i)) {
        graph_utils::add(list, reading.end, std::string(NEGATIVE_FIELD) + reading.text, reading.weight);
    }
    return list;
}

}  // namespace talvex_textnorm::lang::ko::taggers::decimal
