/*
 * Builds tag text, splits embedded tables into rows and writes whole numbers as Bulgarian words. A
 * cardinal is cut into groups of three digits, each worded by sub_thousand and followed by its
 * scale word, from the highest group down. Within a group and before the last ones, the code
 * decides where "и" joins the parts. The text grows in a single string, whose emptiness tells
 * whether a group needs something before it.
 */
#include "graph_utils.h"

#include "../../embedded.h"
#include "../common.h"

#include <array>
#include <cstdlib>

namespace talvex_textnorm::lang::bg {

std::string name(std::string_view text) {
    // Blanks are counted first because the no-break space that replaces each one takes more than
    // one byte.
    size_t blanks = 0;
    for (char c : text) {
        blanks += c == ' ';
    }
    std::string out;
    out.reserve(text.size() + blanks + 8);
    out.append(NAME_PREFIX);
    for (char c : text) {
        if (c == ' ') {
            out.append(common::NBSP);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
    return out;
}

// Gives the same result as name, but reuses the string's own buffer when there is no blank to
// replace.
std::string name_owned(std::string text) {
    if (text.find(' ') != std::string::npos) {
        return name(text);
    }
    text.insert(0, NAME_PREFIX);
    text.push_back('"');
    return text;
}

// The callback gets one vector that is refilled for every row, so it must copy what it wants to
// keep. Blank lines and lines starting with "#" are skipped.
void for_each_row(const char * file, const std::function<void(const std::vector<std::string_view> &)> & row) {
    std::vector<std::string_view> fields;
    common::for_each_line(talvex_textnorm_data(file), [&row, &fields](std::string_view line) {
        if (line.empty() || line[0] == '#') {
            return;
        }
        fields.clear();
        for (size_t at = 0;;) {
            const size_t tab = line.find('\t', at);
            // Empty fields are kept: two tabs in a row give an empty field between them, and a tab
            // at the end gives an empty last one.
            fields.push_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
            if (tab == std::string_view::npos) {
                break;
            }
            at = tab + 1;
        }
        row(fields);
    });
}

namespace graph_utils {

namespace {

constexpr std::array<std::string_view, 10> UNITS = {"", "", "", "три", "четири", "пет", "шест", "седем", "осем", "девет"};
// Only one and two change with gender. The columns are neuter, masculine and feminine, and must
// follow the order of the Gender values that index them.
constexpr std::array<std::array<std::string_view, 3>, 3> ONE_TWO = {{
    {"", "", ""},
    {"едно", "един", "една"},
    {"две", "два", "две"},
}};
constexpr std::array<std::string_view, 10> TEENS = {"десет",        "единадесет",   "дванадесет", "тринадесет",
                                                    "четиринадесет", "петнадесет",   "шестнадесет", "седемнадесет",
                                                    "осемнадесет",  "деветнадесет"};
constexpr std::array<std::string_view, 10> TENS = {"",          "",          "двадесет",  "тридесет",  "четиридесет",
                                                   "петдесет",  "шестдесет", "седемдесет", "осемдесет", "деветдесет"};
constexpr std::array<std::string_view, 10> HUNDREDS = {"",           "сто",        "двеста",      "триста",
                                                       "четиристотин", "петстотин", "шестстотин", "седемстотин",
                                                       "осемстотин", "деветстотин"};

void unit(std::string & out, unsigned n, Gender gender) {
    out.append(n <= 2 ? ONE_TWO[n][gender] : UNITS[n]);
}

}  // namespace

// Appends to `out` and writes nothing for 0, so zero has to be worded by the caller. A number
// above 999 aborts the program.
void sub_thousand(std::string & out, unsigned n, Gender gender) {
    if (n > 999) {
        std::abort();
    }
    const unsigned r = n % 100;
    if (n >= 100) {
        out.append(HUNDREDS[n / 100]);
        if (r == 0) {
            return;
        }
        // "и" stands before the last part only: 115 is "сто и петнадесет" and 120 "сто и
        // двадесет", but in 121 it moves between the ten and the unit, "сто двадесет и едно".
        out.append(r < 20 || r % 10 == 0 ? " и " : " ");
    }
    if (r == 0) {
        return;
    }
    if (r < 10) {
        unit(out, r, gender);
    } else if (r < 20) {
        out.append(TEENS[r - 10]);
    } else {
        out.append(TENS[r / 10]);
        if (r % 10 != 0) {
            out.append(" и ");
            unit(out, r % 10, gender);
        }
    }
}

// `most` must not exceed 18: a 19-digit number would leave 1000 or more in the top group, and
// sub_thousand would abort. A leading zero is refused, except for "0" itself.
std::optional<std::string> cardinal(std::string_view digits, Gender gender, size_t most) {
    if (digits.empty() || digits.size() > most || !common::all_ascii_digits(digits) ||
        (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    if (digits == "0") {
        return std::string("нула");
    }
    uint64_t value = 0;
    for (char c : digits) {
        value = value * 10 + unsigned(c - '0');
    }
    const unsigned u = value % 1000;
    const unsigned t = value / 1000 % 1000;
    const unsigned m = value / 1000000 % 1000;
    const unsigned b = unsigned(value / 1000000000 % 1000);
    const unsigned tr = unsigned(value / 1000000000000 % 1000);
    const unsigned q = unsigned(value / 1000000000000000);
    // A single million after milliards has no reading, so "2001000000" gives nullopt.
    if (b != 0 && m == 1) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(20 * digits.size() + 16);
    if (q != 0) {
        sub_thousand(out, q, MASCULINE);
        out.append(q == 1 ? " квадрилион" : " квадрилиона");
    }
    if (tr != 0) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        sub_thousand(out, tr, MASCULINE);
        out.append(tr == 1 ? " трилион" : " трилиона");
    }
    if (b != 0) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        sub_thousand(out, b, b >= 100 && b % 100 == 1 ? FEMININE : MASCULINE);
        out.append(b == 1 ? " милиард" : " милиарда");
    }
    if (m != 0) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        sub_thousand(out, m, b == 0 && m >= 100 && m % 100 == 1 ? FEMININE : MASCULINE);
        out.append(m == 1 ? " милион" : " милиона");
    }
    if (t != 0) {
        if (!out.empty()) {
            // A lone thousand that ends the number takes "и": 1001000 is "един милион и хиляда",
            // while 1005000 is "един милион пет хиляди".
            out.append(t == 1 && u == 0 ? " и " : " ");
        }
        if (t == 1) {
            // One thousand is said without its count. Other counts are feminine, as in "две
            // хиляди".
            out.append("хиляда");
        } else {
            sub_thousand(out, t, FEMININE);
            out.append(" хиляди");
        }
    }
    if (u != 0) {
        if (!out.empty()) {
            // "и" comes here only if the last group has none inside: 1005 "хиляда и пет", 1020
            // "хиляда и двадесет" and 1100 "хиляда и сто", but 1120 "хиляда сто и двадесет".
            out.append(u < 20 || u % 100 == 0 || (u < 100 && u % 10 == 0) ? " и " : " ");
        }
        // The caller's gender reaches this last group alone: masculine 2002 is "две хиляди и два".
        sub_thousand(out, u, gender);
    }
    return out;
}

}  // namespace graph_utils
}  // namespace talvex_textnorm::lang::bg
