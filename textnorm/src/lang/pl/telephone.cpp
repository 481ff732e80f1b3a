// Kind 11: telephone numbers of seven to fifteen digits, read digit by digit.

#include "branches.h"
#include "strings.h"

#include "../common.h"

namespace talvex_textnorm::lang::pl::branches {

namespace {

// The most digits of a telephone number, country code included.
constexpr size_t MAX_DIGITS = 15;

size_t digit_count(std::string_view text) {
    size_t n = 0;
    for (char c : text) {
        n += c >= '0' && c <= '9';
    }
    return n;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t from = 0;;) {
        const size_t at = text.find_first_of(separators, from);
        pieces.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) {
            return pieces;
        }
        from = at + 1;
    }
}

// Day, month and year (or year, month and day) joined by one separator.
bool date_shaped(std::string_view text) {
    for (std::string_view separator : {"-", "."}) {
        const std::vector<std::string_view> pieces = split(text, separator);
        if (pieces.size() != 3 || !common::only_ascii_digits(pieces[0]) || !common::only_ascii_digits(pieces[1]) ||
            !common::only_ascii_digits(pieces[2])) {
            continue;
        }
        const size_t a = pieces[0].size();
        const size_t b = pieces[1].size();
        const size_t c = pieces[2].size();
        if ((a == 2 && b == 2 && c == 4) || (a == 4 && b == 2 && c == 2)) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> telephone_reading(std::string_view b) {
    std::string_view country;
    std::string_view number = b;
    if (!b.empty() && b[0] == '+') {
        const size_t separator = b.find_first_of(" -", 1);
        if (separator == std::string_view::npos) {
            return std::nullopt;
        }
        country = b.substr(1, separator - 1);
        if (country.size() > 3 || !common::only_ascii_digits(country)) {
            return std::nullopt;
        }
        number = b.substr(separator + 1);
        if (number.empty()) {
            return std::nullopt;
        }
    }
    if (number.find_first_not_of("0123456789 -.()") != std::string_view::npos || digit_count(number) < 7) {
        return std::nullopt;
    }
    if (country.empty() && date_shaped(b)) {
        return std::nullopt;
    }
    std::string_view remainder = number;
    if (number[0] == '(') {
        const size_t close = number.find(')');
        if (close == std::string_view::npos || !common::only_ascii_digits(number.substr(1, close - 1))) {
            return std::nullopt;
        }
        remainder = number.substr(close + 1);
        if (!remainder.empty() && remainder[0] == ' ') {
            remainder.remove_prefix(1);
        }
        if (remainder.empty()) {
            return std::nullopt;
        }
    }
    for (std::string_view group : split(remainder, " -.")) {
        if (!common::only_ascii_digits(group)) {
            return std::nullopt;
        }
    }
    std::string digits;
    for (char c : number) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    const std::string words = *numeric::digits(digits);
    return country.empty() ? words : "plus " + *numeric::digits(country) + " " + words;
}

bool is_group_separator(char32_t c) {
    return c == ' ' || c == '-' || c == '.';
}

}  // namespace

void telephones(const Call & call) {
    size_t digits = 0;
    size_t non_digits = 0;
    for (size_t i = call.pos; i < call.chars.size(); ++i) {
        const char32_t c = call.chars[i];
        const bool digit = common::is_ascii_digit(c);
        if (!digit && c != ' ' && c != '(' && c != ')' && c != '+' && c != '-' && c != '.') {
            return;
        }
        // Two separators in a row leave an empty group (or an empty number after the
        // country code), which no longer text mends.
        if (i > call.pos && is_group_separator(c) && is_group_separator(call.chars[i - 1])) {
            return;
        }
        digits += digit;
        if (digits > MAX_DIGITS || !call.take_counted(i, non_digits)) {
            return;
        }
        const size_t e = i + 1;
        if (!call.boundary(e) || call.skipped(e) || !digit || digits < 7) {
            continue;
        }
        if (const std::optional<std::string> reading = telephone_reading(call.buffer)) {
            call.propose(*reading, e, call.base, 0);
        }
    }
}

}  // namespace talvex_textnorm::lang::pl::branches
