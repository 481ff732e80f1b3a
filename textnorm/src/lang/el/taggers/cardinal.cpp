/*
 * Reads whole numbers by trying forms in a fixed order: plain cardinal, digits after a leading
 * zero, sign, minus, range, list. Once a sign, minus, range or list is recognised, a part that
 * fails refuses the whole text instead of passing it on. Parts of ranges and lists are read by the
 * functions of the decimal tagger.
 */
#include "cardinal.h"

#include "../../common.h"
#include "decimal.h"
#include "telephone.h"
#include "../signs.h"
#include "../write_tags.h"

#include <array>

#include <algorithm>

namespace talvex_textnorm::lang::el::taggers::cardinal {

namespace {

// Spaced forms come before bare ones: "3 - 5" split at "-" would leave "3 " and " 5", which are
// not numbers, and the first separator found decides.
constexpr std::array<std::string_view, 7> RANGE_SEPARATORS = {" - ", " – ", " — ", " με ", "-", "–", "—"};
// ", " comes before ",", or the second piece of "1, 2" would keep its blank and be refused.
constexpr std::array<std::string_view, 3> LIST_SEPARATORS = {", ", ",", " "};

number::Words prefixed(std::string_view prefix, const number::Words & words) {
    if (!words) {
        return std::nullopt;
    }
    return std::string(prefix) + *words;
}

number::Words cardinal_words(std::string_view text) {
    if (number::Words words = number::cardinal(text)) {
        return words;
    }
    // number::cardinal refuses a leading zero, so "007" is read digit by digit here.
    if (text.size() >= 2 && text[0] == '0') {
        if (number::Words words = number::digits(text)) {
            return words;
        }
    }
    std::string_view rest = text;
    if (const std::string_view sign = strip_sign(rest); !sign.empty()) {
        const std::string prefix = std::string(sign) + " ";
        if (strip_minus(rest)) {
            return prefixed(prefix + "μείον ", number::cardinal(rest));
        }
        return prefixed(prefix, number::cardinal(rest));
    }
    // Returning here keeps "-5" from the range loop, where its hyphen would split it with nothing
    // on the left.
    if (common::starts_with(text, "-") || (text.size() > 2 && common::starts_with(text, MINUS_SIGN))) {
        std::string_view rest = text;
        strip_minus(rest);
        return prefixed("μείον ", number::cardinal(rest));
    }
    // A short prefix, a hyphen and six to nine digits is a telephone number, not a range.
    if (telephone::telephone(text)) {
        return std::nullopt;
    }
    // Range parts are whole numbers, grouped thousands included, or decimals ("1,2–3,4");
    // list parts are whole numbers.
    const auto range_part = [](std::string_view part) {
        // Whole numbers first: "1.000" is a thousand, though decimal_core would take its point as
        // a decimal mark.
        number::Words words = decimal::whole_number(part);
        return words ? words : decimal::decimal_core(part);
    };
    for (const std::string_view sep : RANGE_SEPARATORS) {
        const size_t at = text.find(sep);
        if (at == std::string_view::npos) {
            continue;
        }
        const number::Words left = range_part(text.substr(0, at));
        const number::Words right = range_part(text.substr(at + sep.size()));
        if (!left || !right) {
            return std::nullopt;
        }
        const bool score = sep != " με " && common::is_score(text.substr(0, at), text.substr(at + sep.size()));
        const std::string_view joiner = score ? " προς " : " έως ";
        return *left + std::string(joiner) + *right;
    }
    for (const std::string_view sep : LIST_SEPARATORS) {
        if (text.find(sep) == std::string_view::npos) {
            continue;
        }
        // Three single digits apart or more are read in a row, a code's group ("ISBN 978-…" as
        // "9 7 8, …").
        const bool single = sep == " " && text.size() % 2 == 1 && text.size() >= 5 &&
                            text.find_first_not_of("0123456789 ") == std::string_view::npos &&
                            std::adjacent_find(text.begin(), text.end(),
                                               [](char a, char b) { return (a == ' ') == (b == ' '); }) == text.end();
        // "9 7 8" alternates digit and blank, so it is joined by blanks; "10 20" is as long but
        // has digits side by side and gets commas.
        std::string out;
        for (size_t at = 0;;) {
            const size_t next = text.find(sep, at);
            const number::Words piece =
                decimal::whole_number(text.substr(at, next == std::string_view::npos ? next : next - at));
            // An empty piece, as in "1,,2", refuses the whole list.
            if (!piece) {
                return std::nullopt;
            }
            if (at > 0) {
                out.append(single ? " " : ", ");
            }
            out.append(*piece);
            if (next == std::string_view::npos) {
                break;
            }
            at = next + sep.size();
        }
        return out;
    }
    return std::nullopt;
}

}  // namespace

number::Words all_cardinal(std::string_view text) {
    return in_phase(cardinal_words(text));
}

}  // namespace talvex_textnorm::lang::el::taggers::cardinal
