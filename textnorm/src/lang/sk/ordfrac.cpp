/*
 * Turns written ordinals and fractions into Slovak words by table lookup, leaving plain numbers,
 * decimals and digit strings to the number and numeric modules. An empty optional means the text
 * has no such reading; while building() is false, a present value only signals a match and its
 * text must not be used. The fraction reader tries ratings, scores, sizes, reference numbers and
 * year numbers before it turns to the fraction table, and the first shape that matches wins, so
 * the order of those blocks decides how a text with a slash is read.
 */
#include "ordfrac.h"

#include "../common.h"
#include "number.h"
#include "numeric.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvex_textnorm::lang::sk::ordfrac {

namespace {

constexpr std::array<std::string_view, 10> ORDINAL_UNITS = {"",      "prvý",   "druhý",  "tretí", "štvrtý",
                                                            "piaty", "šiesty", "siedmy", "ôsmy",  "deviaty"};
constexpr std::array<std::string_view, 10> ORDINAL_TEENS = {
    "desiaty",  "jedenásty",  "dvanásty",   "trinásty",  "štrnásty",
    "pätnásty", "šestnásty",  "sedemnásty", "osemnásty", "devätnásty"};
// Indexed by the tens digit; slots 0 and 1 stay empty since values below 20 have returned by then.
// 40 reads slot 4, and 45 reads slot 4 followed by ORDINAL_UNITS[5], "štyridsiaty piaty".
constexpr std::array<std::string_view, 10> ORDINAL_TENS = {
    "",           "",           "dvadsiaty",   "tridsiaty",   "štyridsiaty",
    "päťdesiaty", "šesťdesiaty", "sedemdesiaty", "osemdesiaty", "deväťdesiaty"};
constexpr std::array<std::string_view, 10> ORDINAL_HUNDREDS = {"",        "stý",      "dvestý",    "tristý",
                                                               "štyristý", "päťstý",   "šesťstý",   "sedemstý",
                                                               "osemstý",  "deväťstý"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> HYPHENATED = {{
    {"1-vý", "prvý"},
    {"1-vá", "prvá"},
    {"1-vé", "prvé"},
    {"2-hý", "druhý"},
    {"2-há", "druhá"},
    {"2-hé", "druhé"},
    {"2-ho", "druhého"},
    {"3-tí", "tretí"},
    {"3-tia", "tretia"},
    {"3-tie", "tretie"},
    {"4-tý", "štvrtý"},
    {"5-ty", "piaty"},
    {"6-ty", "šiesty"},
    {"20-te", "dvadsiate"},
    {"84-om", "osemdesiatom štvrtom"},
    {"84-tom", "osemdesiatom štvrtom"},
    {"1950-te", "tisíc deväťsto päťdesiate"},
}};

// Row order matters to fraction(), which goes through the rows and looks at how the text ends.
// "21/100" has to stand before "1/100": the shorter key also ends "21/100", would leave "2" with
// no blank after it, and the text would be refused.
constexpr std::array<std::pair<std::string_view, std::string_view>, 50> FRACTIONS = {{
    {"½", "jedna polovica"},
    {"⅓", "jedna tretina"},
    {"⅔", "dve tretiny"},
    {"¼", "jedna štvrtina"},
    {"¾", "tri štvrtiny"},
    {"⅕", "jedna pätina"},
    {"⅖", "dve pätiny"},
    {"⅗", "tri pätiny"},
    {"⅘", "štyri pätiny"},
    {"⅙", "jedna šestina"},
    {"⅚", "päť šestín"},
    {"⅐", "jedna sedmina"},
    {"⅛", "jedna osmina"},
    {"⅜", "tri osminy"},
    {"⅝", "päť osmín"},
    {"⅞", "sedem osmín"},
    {"⅑", "jedna devätina"},
    {"⅒", "jedna desatina"},
    {"1/2", "jedna polovica"},
    {"3/4", "tri štvrtiny"},
    {"2/3", "dve tretiny"},
    {"5/7", "päť sedmín"},
    {"11/12", "jedenásť dvanástin"},
    {"21/100", "dvadsaťjeden stotín"},
    {"22/7", "dvadsaťdva sedmín"},
    {"125/1000", "stodvadsaťpäť tisícin"},
    {"101/250", "stojeden dvestopäťdesiatin"},
    {"1/3", "jedna tretina"},
    {"1/4", "jedna štvrtina"},
    {"1/5", "jedna pätina"},
    {"2/5", "dve pätiny"},
    {"3/5", "tri pätiny"},
    {"4/5", "štyri pätiny"},
    {"1/6", "jedna šestina"},
    {"5/6", "päť šestín"},
    {"1/7", "jedna sedmina"},
    {"1/8", "jedna osmina"},
    {"3/8", "tri osminy"},
    {"5/8", "päť osmín"},
    {"7/8", "sedem osmín"},
    {"1/9", "jedna devätina"},
    {"1/10", "jedna desatina"},
    {"1/100", "jedna stotina"},
    {"1/1000", "jedna tisícina"},
    {"3/2", "tri polovice"},
    {"5/2", "päť polovíc"},
    {"4/3", "štyri tretiny"},
    {"5/3", "päť tretín"},
    {"5/4", "päť štvrtín"},
    {"7/4", "sedem štvrtín"},
}};
// Indexed by the whole part, with the noun agreeing for 1 to 4; from 5 up fraction() builds the
// number with "celých". Slot 0 is unused because a zero whole is skipped.
constexpr std::array<std::string_view, 5> SMALL_WHOLES = {"", "jedna celá", "dve celé", "tri celé", "štyri celé"};

// An unsigned decimal number: an optional "+" and ASCII digits, without overflow.
std::optional<uint64_t> unsigned_value(std::string_view text) {
    if (common::starts_with(text, "+")) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    uint64_t v = 0;
    for (char c : text) {
        // The bound is tested before the multiplication, so v * 10 + 9 still fits in 64 bits and a
        // longer number gives nothing rather than a wrapped value.
        if (c < '0' || c > '9' || v > (UINT64_MAX - 9) / 10) {
            return std::nullopt;
        }
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    return v;
}

}  // namespace

// Reads "N." for N from 0 to 1000, plus the hyphenated rows. Some branches return words even when
// nothing is being built, so only the presence of a value counts then.
Text ordinal(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    for (const auto & [written, words] : HYPHENATED) {
        if (text == written) {
            return std::string(words);
        }
    }
    if (!common::ends_with(text, ".")) {
        return std::nullopt;
    }
    const std::string_view d = text.substr(0, text.size() - 1);
    if (d == "0") {
        return std::string("nultý");
    }
    // The digit test has to come before unsigned_value, which by itself accepts a leading "+".
    // With at most 19 digits the value can't overflow; "." and "07." are refused here.
    if (d.empty() || d[0] == '0' || !common::all_ascii_digits(d) || d.size() > 19) {
        return std::nullopt;
    }
    const std::optional<uint64_t> value = unsigned_value(d);
    if (!value) {
        return std::nullopt;
    }
    const uint64_t v = *value;
    if (v < 10) {
        return std::string(ORDINAL_UNITS[v]);
    }
    if (v < 20) {
        return std::string(ORDINAL_TEENS[v - 10]);
    }
    if (v < 100) {
        if (v % 10 == 0) {
            return std::string(ORDINAL_TENS[v / 10]);
        }
        return building() ? std::string(ORDINAL_TENS[v / 10]) + " " + std::string(ORDINAL_UNITS[v % 10])
                          : std::string();
    }
    if (v < 1000 && v % 100 == 0) {
        return std::string(ORDINAL_HUNDREDS[v / 100]);
    }
    // «123.» stodvadsiaty tretí: the hundreds as a cardinal joined to the ordinal of the rest.
    if (v < 1000) {
        // Round hundreds have returned above, so v % 100 is from 1 to 99 and the inner call goes
        // no deeper. For 123 it gets "23.", and "dvadsiaty tretí" is attached without a blank.
        const Text rest = ordinal(std::to_string(v % 100) + ".");
        return rest ? std::optional<std::string>(std::string(number::HUNDREDS[v / 100]) + *rest) : std::nullopt;
    }
    if (v == 1000) {
        return std::string("tisíci");
    }
    return std::nullopt;
}

namespace {

bool listed_fraction(std::string_view text) {
    return std::any_of(FRACTIONS.begin(), FRACTIONS.end(), [&](const auto & row) { return row.first == text; });
}

// A whole number of points over 10 or 100 («87/100»), read as a score: its words and "z desiatich"
// or "zo sto".
Text whole_score(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> SCALES = {
        {{"/10", " z desiatich"}, {"/100", " zo sto"}}};
    for (const auto & [scale, words] : SCALES) {
        // The min keeps the length from wrapping below zero when the text is shorter than the
        // scale; `points` is then empty and the row is skipped.
        const std::string_view points = text.substr(0, text.size() - std::min(text.size(), scale.size()));
        const std::string_view most = scale.substr(1);
        // Limits the points to the scale without converting them: fewer digits than the maximum,
        // or the maximum itself. "9/10" and "10/10" pass, "11/10" does not.
        const bool within = points.size() < most.size() || points == most;
        if (points.empty() || !within || !common::ends_with(text, scale) || !common::all_ascii_digits(points) ||
            (points.size() > 1 && points[0] == '0')) {
            continue;
        }
        if (const Text n = number::positive(points)) {
            return *n + std::string(words);
        }
    }
    return std::nullopt;
}

// One side of a reference number's slash: digit by digit when a zero begins it, else as a number.
Text reference_side(std::string_view side) {
    return side.size() > 1 && side[0] == '0' ? numeric::digits(side) : number::positive(side);
}

// A reference number of an invoice or a file with a zero after or before its slash («2024/0153»,
// «0153/2024»): one to six digits on each side, three or more on a side a zero begins.
Text reference_with_zero(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view left = text.substr(0, slash);
    const std::string_view right = text.substr(slash + 1);
    // With three digits as the minimum, "05/2020" doesn't count as begun by a zero and falls
    // through to the later shapes.
    const auto zero_begun = [](std::string_view side) { return side.size() >= 3 && side[0] == '0'; };
    const auto fits = [](std::string_view side) { return !side.empty() && side.size() <= 6; };
    // A second slash ends up in `right` and fails the digit test, so "1/2/003" has no reading
    // here.
    if (!fits(left) || !fits(right) || !common::all_ascii_digits(left) || !common::all_ascii_digits(right) ||
        (!zero_begun(left) && !zero_begun(right))) {
        return std::nullopt;
    }
    const Text high = reference_side(left);
    const Text low = high ? reference_side(right) : std::nullopt;
    if (!low) {
        return std::nullopt;
    }
    return building() ? *high + " lomeno " + *low : std::string();
}

}  // namespace

Text listed(std::string_view text) {
    const auto found =
        std::find_if(FRACTIONS.begin(), FRACTIONS.end(), [&](const auto & row) { return row.first == text; });
    if (found == FRACTIONS.end()) {
        return std::nullopt;
    }
    return building() ? std::string(found->second) : std::string();
}

Text fraction(std::string_view text) {
    // A minus is cut off first, and the blocks before the table all require an empty sign, so a
    // negative text can only be a fraction or a whole number with a fraction.
    std::string_view sign;
    if (common::starts_with(text, "-")) {
        text.remove_prefix(1);
        sign = "mínus ";
    } else if (text.size() >= 3 && common::starts_with(text, "−")) {
        text.remove_prefix(3);
        sign = "mínus ";
    }
    // A rating with a decimal out of 5, 10 or 100: «4,5/5» štyri celé päť desatín z piatich.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> SCALES = {
        {{"/5", " z piatich"}, {"/10", " z desiatich"}, {"/100", " zo sto"}}};
    for (const auto & [scale, words] : SCALES) {
        if (sign.empty() && text.size() > scale.size() && common::ends_with(text, scale)) {
            if (const Text rating = numeric::decimal(text.substr(0, text.size() - scale.size()))) {
                return building() ? *rating + std::string(words) : std::string();
            }
        }
    }
    // A whole score out of 10 or 100 no fraction of the table names: «9/10» deväť z desiatich,
    // «87/100» osemdesiatsedem zo sto.
    if (sign.empty() && !listed_fraction(text)) {
        // Listed fractions skip this block, so "1/10" can reach its own row while "3/10" becomes a
        // score. It has to run before the two-over-two block, which would otherwise claim "10/10"
        // as a size.
        if (const Text score = whole_score(text)) {
            return building() ? *score : std::string();
        }
    }
    // Three digits over two, a tyre size or a blood pressure («205/55», «120/80»), are no
    // fraction: dvesto päť na päťdesiatpäť.
    if (sign.empty() && text.size() == 6 && text[3] == '/' && text[0] != '0' && text[4] != '0' &&
        common::all_ascii_digits(text.substr(0, 3)) && common::all_ascii_digits(text.substr(4))) {
        const Text high = number::positive(text.substr(0, 3));
        const Text low = high ? number::positive(text.substr(4)) : std::nullopt;
        if (low) {
            return building() ? *high + " na " + *low : std::string();
        }
    }
    // Two digits over two, a size («38/40»), are no fraction either: tridsaťosem lomeno štyridsať.
    if (sign.empty() && text.size() == 5 && text[2] == '/' && text[0] != '0' && text[3] != '0' &&
        common::all_ascii_digits(text.substr(0, 2)) && common::all_ascii_digits(text.substr(3))) {
        const Text high = number::positive(text.substr(0, 2));
        const Text low = high ? number::positive(text.substr(3)) : std::nullopt;
        if (low) {
            return building() ? *high + " lomeno " + *low : std::string();
        }
    }
    if (sign.empty()) {
        if (const Text reference = reference_with_zero(text)) {
            return reference;
        }
    }
    // A number over a year, of a law or a file («15/2020»), or a year over a number, of an act of
    // the EU («2016/679»), is no fraction: pätnásť lomeno dvetisíc dvadsať.
    const size_t slash = text.find('/');
    const auto year_at = [&](size_t at) { return text.compare(at, 2, "19") == 0 || text.compare(at, 2, "20") == 0; };
    // When there is no slash, npos + 1 wraps to 0 and npos + 5 to 4, so the lookup stays inside
    // the text, and the npos test below then rejects the match.
    const bool year_last = text.size() == slash + 5 && year_at(slash + 1);
    // One to four digits may follow the year, the first of them not a zero: "2016/679" has its
    // slash at 4 and is 8 bytes long, within the limit of 9.
    const bool year_first =
        slash == 4 && text.size() > slash + 1 && text.size() <= slash + 5 && text[slash + 1] != '0' && year_at(0);
    if (sign.empty() && slash != std::string_view::npos && slash >= 1 && slash <= 4 && text[0] != '0' &&
        (year_last || year_first) && common::all_ascii_digits(text.substr(0, slash)) &&
        common::all_ascii_digits(text.substr(slash + 1))) {
        const Text number = number::positive(text.substr(0, slash));
        const Text year = number ? number::positive(text.substr(slash + 1)) : std::nullopt;
        if (year) {
            return building() ? *number + " lomeno " + *year : std::string();
        }
    }
    // Each row is tried as the whole text first, then as its ending, with the part before it taken
    // as the whole number: "7 3/4" leaves "7 ".
    for (const auto & [key, reading] : FRACTIONS) {
        if (text == key) {
            return building() ? std::string(sign) + std::string(reading) : std::string();
        }
        if (text.size() <= key.size() || !common::ends_with(text, key)) {
            continue;
        }
        std::string_view whole = text.substr(0, text.size() - key.size());
        // A slash fraction needs the blank, otherwise "13/2" would be read as one and "3/2"; a
        // fraction character can't run into the digits before it, so there the blank is optional.
        if (key.find('/') != std::string_view::npos) {
            if (whole.back() != ' ') {
                return std::nullopt;
            }
            whole.remove_suffix(1);
        } else if (whole.back() == ' ') {
            whole.remove_suffix(1);
        }
        if (whole.empty() || whole == "+" || whole == "-") {
            return std::nullopt;
        }
        const std::optional<uint64_t> value = unsigned_value(whole);
        if (!value) {
            return std::nullopt;
        }
        // A whole of zero, of 1000 or more, or with a leading zero gets no reading: "0 1/2", "05
        // 1/2" and "1000 1/2" run through the remaining rows without a match.
        if (*value == 0 || *value >= 1000 || (whole.size() > 1 && whole[0] == '0')) {
            continue;
        }
        std::string words;
        // "2 1/2" dva a pol, not a whole and one half.
        if (key == "½" || key == "1/2") {
            const Text n = number::positive(whole);
            return n && building() ? Text(std::string(sign) + *n + " a pol") : n;
        }
        // "2 3/4" takes the table's form, "dve celé tri štvrtiny"; "7 3/4" is built as "sedem
        // celých tri štvrtiny".
        if (*value <= 4) {
            words = SMALL_WHOLES[*value];
        } else {
            const Text n = number::positive(whole);
            if (!n) {
                return std::nullopt;
            }
            words = *n + " celých";
        }
        return building() ? std::string(sign) + words + " " + std::string(reading) : std::string();
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::sk::ordfrac
