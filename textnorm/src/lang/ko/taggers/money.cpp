#include "money.h"

#include "cardinal.h"
#include "decimal.h"

#include "../number.h"

#include "../../common.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ko::taggers::money {

namespace {

bool is_unit(char32_t c) {
    return c == U'만' || c == U'억' || c == U'조';
}

bool app_at(Chars chars, size_t p) {
    return p <= chars.size() && !app().prefix_matches(chars, p).empty();
}

// The currencies' codes of three capital letters ("USD", "EUR") and their signs of one
// character ("$", "€").
const text::Table & codes() {
    static const text::Table t = [] {
        std::vector<text::Row> rows;
        for (const std::vector<std::string> & row : common::embedded_rows("ko-currency.tsv")) {
            const std::string & key = row.at(0);
            const bool code =
                key.size() == 3 && std::all_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
            const std::u32string chars = text::decode_utf8(key);
            if (code || (chars.size() == 1 && !common::is_ascii_letter(chars[0]))) {
                rows.push_back({row.at(0), row.at(1), 0});
            }
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return t;
}

struct CodeAfter {
    std::string reading;
    size_t end;
    // The code's or sign's reading and end alone, without the particles.
    std::string_view currency;
    size_t code_end;
};

// A currency's code after a blank at p, or its sign after a blank or none, with the particles
// written onto it ("100 USD를" 백 달러를, "5 $", "5€"): its reading and end.
std::optional<CodeAfter> code_after(Chars chars, size_t p) {
    const size_t at = char_at(chars, p) == ' ' ? p + 1 : p;
    for (const text::PrefixMatch & m : codes().prefix_matches(chars, at)) {
        const bool sign = m.end == at + 1 && !common::is_ascii_letter(chars[at]);
        if (common::is_ascii_letter(char_at(chars, m.end)) || (at == p && !sign) ||
            (sign && is_ascii_digit(char_at(chars, m.end)))) {
            continue;
        }
        const std::optional<size_t> end = cardinal::particles_end(chars, m.end);
        if (end) {
            std::string reading = m.row->value;
            common::append_chars(reading, chars.substr(m.end, *end - m.end));
            return CodeAfter{std::move(reading), *end, m.row->value, m.end};
        }
    }
    return std::nullopt;
}

// The digits of the integer part without its commas (at most 17).
std::string integer_digits(Chars chars, const Amount & a) {
    std::string digits;
    for (size_t i = a.int_start; i < a.int_end && digits.size() < 17; ++i) {
        if (chars[i] != ',') {
            digits.push_back(static_cast<char>(chars[i]));
        }
    }
    return digits;
}

bool readable(std::string_view digits) {
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// Every integer end from a digit n: n + 1 after a 0, else each position walked over
// digits and commas, up to the 17th digit.
template <class F>
void each_integer_end(Chars chars, size_t n, F && f) {
    if (char_at(chars, n) == '0') {
        f(n + 1);
        return;
    }
    size_t digits = 0;
    for (size_t k = n; k < chars.size() && (is_ascii_digit(chars[k]) || chars[k] == ','); ++k) {
        if (is_ascii_digit(chars[k]) && ++digits > 17) {
            break;
        }
        f(k + 1);
    }
}

bool minor_at(Chars chars, size_t i) {
    const char32_t d = char_at(chars, i + 1);
    return char_at(chars, i) == '.' && is_ascii_digit(d) && d != '0' && is_ascii_digit(char_at(chars, i + 2));
}

// A decimal after the integer ending at i that no two minor digits read: "1.5", "1.05".
std::optional<size_t> fraction_at(Chars chars, size_t i) {
    if (char_at(chars, i) != '.' || !is_ascii_digit(char_at(chars, i + 1)) || minor_at(chars, i)) {
        return std::nullopt;
    }
    return digit_run_end(chars, i + 1);
}

bool penalized(Chars chars, const Amount & a, size_t end) {
    return !is_ascii_digit(char_at(chars, end)) && a.is_short(chars);
}

// The digits of an amount at n written in thousands, millions, billions or trillions after its sign
// ("50K", "80m", "1.5bn", "1.3T"), and its end: at most three whole digits and two decimals, the
// scale's letters, no letter after.
std::optional<std::pair<std::string, size_t>> scaled_amount(Chars chars, size_t n) {
    const size_t whole = digit_run_end(chars, n);
    if (whole == n || whole - n > 3 || chars[n] == '0') {
        return std::nullopt;
    }
    size_t end = whole;
    if (char_at(chars, whole) == '.') {
        end = digit_run_end(chars, whole + 1);
        if (end == whole + 1 || end - whole - 1 > 2) {
            return std::nullopt;
        }
    }
    static constexpr std::pair<std::u32string_view, size_t> SCALES[] = {{U"bn", 9}, {U"tn", 12}, {U"k", 3}, {U"K", 3},
                                                                        {U"m", 6},  {U"M", 6},   {U"B", 9}, {U"T", 12}};
    size_t zeros = 0;
    size_t stop = end;
    for (const auto & [letters, scale] : SCALES) {
        if (zeros == 0 && starts_with(chars, end, letters)) {
            zeros = scale;
            stop = end + letters.size();
        }
    }
    if (zeros == 0 || common::is_ascii_letter(char_at(chars, stop)) || is_ascii_digit(char_at(chars, stop))) {
        return std::nullopt;
    }
    std::string digits = text::encode_utf8(chars.substr(n, whole - n));
    const size_t decimals = end > whole ? end - whole - 1 : 0;
    common::append_chars(digits, chars.substr(whole + 1, decimals));
    digits.append(zeros - decimals, '0');
    return std::pair{std::move(digits), stop};
}

}  // namespace

text::Table table(bool appended) {
    std::vector<text::Row> rows;
    for (const std::vector<std::string> & row : common::embedded_rows("ko-currency.tsv")) {
        rows.push_back({appended ? row.at(1) : row.at(0), row.at(1), 0});
    }
    return text::Table::from_rows(std::move(rows));
}

const text::Table & pre() {
    static const text::Table t = table(false);
    return t;
}

const text::Table & app() {
    static const text::Table t = table(true);
    return t;
}

bool Amount::is_short(Chars chars) const {
    const std::string digits = integer_digits(chars, *this);
    if (!readable(digits) || digits[0] == '0') {
        return true;
    }
    number::CharCount count;
    number::component(digits, count);
    return count.count + (unit ? 1 : 0) < 3;
}

void Amount::render(Chars chars, std::string & out) const {
    const std::string digits = integer_digits(chars, *this);
    out += "integer_part: \"";
    if (digits == "0") {
        out += "영";
    } else if (readable(digits) && digits[0] != '0' && !(digits == "1" && unit == U'만' && !fraction_end)) {
        // 만 alone is ten thousand ("1만원" 만원).
        number::component(digits, out);
    }
    if (fraction_end) {
        out += "점";
        decimal::push_digit_syllables(chars, int_end + 1, *fraction_end, out);
    }
    if (unit) {
        text::append_utf8(out, *unit);
    }
    out += "\" ";
    if (minor) {
        out += "minor_part: \"";
        cardinal::push_reading(chars, *minor, *minor + 2, out);
        out += "\" ";
    }
}

bool appended_possible(Chars chars, size_t pos) {
    size_t n = pos + 1;
    if (chars.at(pos) != '0') {
        n = pos;
        while (n < chars.size() && (is_ascii_digit(chars[n]) || chars[n] == ',')) {
            ++n;
        }
    }
    if (app_at(chars, n) || code_after(chars, n)) {
        return true;
    }
    if (n >= chars.size()) {
        return false;
    }
    if (chars[n] == '.') {
        return app_at(chars, n + 3) || code_after(chars, digit_run_end(chars, n + 1));
    }
    return is_unit(chars[n]) && app_at(chars, n + 1);
}

void tag(Chars chars, size_t start, SpanCallback report) {
    // The amounts of a number at n, each with the position right after it.
    const auto amounts = [&](size_t n, bool name_form, auto && visit) {
        if (char_at(chars, n) == '0') {
            if (is_unit(char_at(chars, n + 1))) {
                visit(Amount{std::nullopt, n, n + 1, chars[n + 1], std::nullopt}, n + 2);
            }
            visit(Amount{std::nullopt, n, n + 1, std::nullopt, std::nullopt}, n + 1);
            if (minor_at(chars, n + 1)) {
                visit(Amount{n + 2, n, n + 1, std::nullopt, std::nullopt}, n + 4);
            }
            if (const std::optional<size_t> f = fraction_at(chars, n + 1)) {
                visit(Amount{std::nullopt, n, n + 1, std::nullopt, f}, *f);
            }
            return;
        }
        each_integer_end(chars, n, [&](size_t i) {
            if (is_unit(char_at(chars, i))) {
                visit(Amount{std::nullopt, n, i, chars[i], std::nullopt}, i + 1);
            }
        });
        each_integer_end(chars, n, [&](size_t i) {
            if (name_form &&
                !(char_at(chars, i) == '.' || is_unit(char_at(chars, i)) || app_at(chars, i) || code_after(chars, i))) {
                return;
            }
            visit(Amount{std::nullopt, n, i, std::nullopt, std::nullopt}, i);
            if (minor_at(chars, i)) {
                visit(Amount{i + 1, n, i, std::nullopt, std::nullopt}, i + 3);
            }
            if (const std::optional<size_t> f = fraction_at(chars, i)) {
                visit(Amount{std::nullopt, n, i, std::nullopt, f}, *f);
            }
        });
    };
    for (const text::PrefixMatch & symbol : pre().prefix_matches(chars, start)) {
        const size_t n = skip_space(chars, symbol.end);
        if (!is_ascii_digit(char_at(chars, n))) {
            continue;
        }
        // Millions and billions after the sign ("€80m" 팔천만 유로).
        if (const auto scaled = scaled_amount(chars, n)) {
            report(scaled->second, 0, false, [&](std::string & out) {
                out += "currency_maj: \"";
                out += symbol.row->value;
                out += "\" integer_part: \"";
                number::component(scaled->first, out);
                out += "\" ";
            });
        }
        amounts(n, false, [&](const Amount & a, size_t end) {
            report(end, 0, penalized(chars, a, end), [&](std::string & out) {
                out += "currency_maj: \"";
                out += symbol.row->value;
                out += "\" ";
                a.render(chars, out);
            });
        });
    }
    // No amount starts inside a number ("1.98원" holds no "8원").
    const bool inside = start > 0 && (is_ascii_digit(chars[start - 1]) || chars[start - 1] == '.');
    if (!is_ascii_digit(char_at(chars, start)) || inside || !appended_possible(chars, start)) {
        return;
    }
    amounts(start, true, [&](const Amount & a, size_t p) {
        if (const auto code = code_after(chars, p)) {
            // With cents it weighs less than its decimal and the sign as a word ("5.50 €,").
            const int64_t weight = a.minor || a.fraction_end ? -100000 : 0;
            // The cents are read after the currency, so its particles are left to follow them
            // ("2.50 €입니다" 이 유로오십입니다).
            const size_t end = a.minor ? code->code_end : code->end;
            const std::string reading = a.minor ? std::string(code->currency) : code->reading;
            report(end, weight, penalized(chars, a, end), [&](std::string & out) {
                a.render(chars, out);
                out += "currency_maj: \"" + reading + "\" ";
            });
        }
        for (const text::PrefixMatch & name : app().prefix_matches(chars, p)) {
            // The won has no minor unit: "1.98원" is a decimal of won.
            if (a.minor && name.row->value == "원") {
                continue;
            }
            report(name.end, 0, penalized(chars, a, name.end), [&](std::string & out) {
                a.render(chars, out);
                out += "currency_maj: \"";
                out += name.row->value;
                out += "\" ";
            });
        }
    });
}

}  // namespace talvex_textnorm::lang::ko::taggers::money
