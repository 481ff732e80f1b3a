/*
 * Builds ordinal words by saying the higher parts of a number as cardinals and giving its last
 * part an ordinal ending that agrees in gender. The entry point checks the digits and splits off
 * the thousands, then the helpers split off the hundreds and finish the tens and units. They
 * append to one string, so the parts must be written from the highest down.
 */
#include "ordinal.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::bg::ordinal {

namespace {

// Indexed by Gender, like the next two tables, so the order neuter, masculine, feminine must match
// the values of that enum.
constexpr std::array<std::string_view, 3> ENDING = {"о", "и", "а"};
constexpr std::array<std::string_view, 3> HUNDREDS_ENDING = {"но", "ен", "на"};
constexpr std::array<std::string_view, 3> THOUSANDTH = {"хилядно", "хиляден", "хилядна"};
constexpr std::array<std::string_view, 10> STEMS = {"",    "първ", "втор", "трет", "четвърт",
                                                    "пет", "шест", "седм", "осм",  "девет"};
constexpr std::array<std::string_view, 10> HUNDREDS_STEMS = {"",          "стот",      "двестот",
                                                             "тристот",   "четиристот", "петстот",
                                                             "шестстот",  "седемстот", "осемстот",
                                                             "деветстот"};

// The result is dereferenced untested, so n must be a number that graph_utils::cardinal reads.
std::string cardinal_of(unsigned n, Gender gender) {
    return *graph_utils::cardinal(std::to_string(n), gender);
}

// 1 to 99.
void below_hundred(std::string & out, unsigned n, Gender gender) {
    if (n < 10) {
        out.append(STEMS[n]);
    } else if (n < 20 || n % 10 == 0) {
        // 10 to 19 and the round tens are the cardinal plus the ending: двадесет gives двадесети.
        out.append(cardinal_of(n, NEUTER));
    } else {
        out.append(cardinal_of(n - n % 10, NEUTER));
        out.append(" и ");
        out.append(STEMS[n % 10]);
    }
    out.append(ENDING[gender]);
}

// 1 to 999.
void below_thousand(std::string & out, unsigned n, Gender gender) {
    if (n < 100) {
        below_hundred(out, n, gender);
        return;
    }
    const unsigned c = n % 100;
    if (c == 0) {
        out.append(HUNDREDS_STEMS[n / 100]);
        out.append(HUNDREDS_ENDING[gender]);
        return;
    }
    out.append(cardinal_of(n - c, NEUTER));
    // "и" stands once, before the last word: 105 сто и пети, 125 сто двадесет и пети.
    out.append(c >= 20 && c % 10 != 0 ? " " : " и ");
    below_hundred(out, c, gender);
}

}  // namespace

std::optional<std::string> ordinal(std::string_view digits, Gender gender) {
    // Refusing a leading zero also keeps 0 away from the empty first stems.
    if (digits.empty() || digits.size() > 4 || digits[0] == '0' || !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    const unsigned value = unsigned(std::stoul(std::string(digits)));
    std::string out;
    if (value < 1000) {
        below_thousand(out, value, gender);
        return out;
    }
    const unsigned t = value / 1000;
    const unsigned a = value % 1000;
    if (a == 0) {
        if (t > 1) {
            out.append(cardinal_of(t, FEMININE));
            out.push_back(' ');
        }
        out.append(THOUSANDTH[gender]);
        return out;
    }
    out.append(t == 1 ? std::string("хиляда") : cardinal_of(t, FEMININE) + " хиляди");
    // The same rule for "и": 2020 две хиляди и двадесета, 2025 две хиляди двадесет и пета.
    out.append(a < 20 || (a < 100 && a % 10 == 0) || (a >= 100 && a % 100 == 0) ? " и " : " ");
    below_thousand(out, a, gender);
    return out;
}

}  // namespace talvex_textnorm::lang::bg::ordinal
