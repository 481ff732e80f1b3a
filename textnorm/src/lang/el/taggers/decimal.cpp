/*
 * Reads decimals, grouped thousands, and both with a sign or a scale word. The call runs from
 * decimal through signed_decimal to unmodified, which tries a minus, then the unsigned forms, then
 * the scale suffixes; decimal_unmodified enters below the sign step. Groups are tried before the
 * decimal mark, so "1.234" is a whole number, while "1,234" with its lone comma is a decimal.
 */
#include "decimal.h"

#include "../../common.h"
#include "../signs.h"
#include "../write_tags.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvex_textnorm::lang::el::taggers::decimal {

namespace {

constexpr std::string_view COMMA_WORD = " κόμμα ";

constexpr std::array<std::string_view, 3> THOUSANDS_SEPARATORS = {".", ",", " "};
// Thousands separator first, decimal mark second: "1.234,56" fits the first pair.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> SEPARATOR_PAIRS = {
    {{".", ","}, {",", "."}, {" ", ","}, {" ", "."}}};

// A suffix includes the blank before it where one is required, and the first row that matches
// settles the reading.
struct Scale {
    std::string_view suffix;
    std::string_view word;
};
// " εκ." is a million only before a currency, which the caller checks; else centimetres.
constexpr std::array<Scale, 17> SCALES = {{
    {"k", "χιλιάδες"},
    {"K", "χιλιάδες"},
    {"M", "εκατομμύρια"},
    {"B", "δισεκατομμύρια"},
    {" χιλ.", "χιλιάδες"},
    {" χιλ", "χιλιάδες"},
    {" εκατ.", "εκατομμύρια"},
    {" εκατ", "εκατομμύρια"},
    {" εκ.", "εκατομμύρια"},
    {" δισ.", "δισεκατομμύρια"},
    {" δισ", "δισεκατομμύρια"},
    {" εκατομμύριο", "εκατομμύριο"},
    {" εκατομμύρια", "εκατομμύρια"},
    {" δισεκατομμύριο", "δισεκατομμύριο"},
    {" δισεκατομμύρια", "δισεκατομμύρια"},
    {" τρισεκατομμύριο", "τρισεκατομμύριο"},
    {" τρισεκατομμύρια", "τρισεκατομμύρια"},
}};

// The digits after the decimal mark: up to three as a number after a μηδέν for each leading
// zero ("42,195" κόμμα εκατόν ενενήντα πέντε, "6,022" κόμμα μηδέν είκοσι δύο), longer ones
// digit by digit.
number::Words fractional(std::string_view digits) {
    if (digits.empty() || digits.size() > 3) {
        return number::digits(digits);
    }
    // For "022" this is 1, leaving "22" for the cardinal. For "000" the search gives npos and the
    // minimum is 2, so that one zero is left to read. The check for empty digits above keeps
    // size() - 1 from wrapping.
    const size_t zeros = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    const number::Words rest = number::cardinal(digits.substr(zeros));
    if (zeros == 0 || !rest) {
        return rest;
    }
    return in_phase(*number::digits(digits.substr(0, zeros)) + " " + *rest);
}

number::Words joined(const number::Words & whole, std::string_view digits) {
    const number::Words part = fractional(digits);
    if (!whole || !part) {
        return std::nullopt;
    }
    return *whole + std::string(COMMA_WORD) + *part;
}

// A grouped integer, unless its only separator is one comma: Greek writes the decimal
// mark so, and 3,141 is three point one four one.
number::Words grouped_thousands(std::string_view text) {
    // "3,141" stops here, while "1,234,567" with two commas and "1.234" with a point go on to
    // grouped.
    if (std::count(text.begin(), text.end(), ',') == 1 && text.find_first_of(". ") == std::string_view::npos) {
        return std::nullopt;
    }
    return grouped(text);
}

// The forms after a sign.
number::Words unsigned_decimal(std::string_view text) {
    if (number::Words words = grouped_thousands(text)) {
        return words;
    }
    for (const auto & [group, mark] : SEPARATOR_PAIRS) {
        // The last mark divides the number: "1.234,56" gives "1.234" for grouped and "56" for the
        // fraction. A pair that fails leaves the text to the next one.
        const size_t at = text.rfind(mark);
        if (at == std::string_view::npos || text.substr(0, at).find(group) == std::string_view::npos) {
            continue;
        }
        const std::string_view digits = text.substr(at + mark.size());
        if (!common::only_ascii_digits(digits)) {
            continue;
        }
        if (number::Words words = joined(grouped(text.substr(0, at)), digits)) {
            return words;
        }
    }
    return decimal_core(text);
}

number::Words unmodified(std::string_view text) {
    // A grouped number after a minus is read as one, never its point as a decimal mark.
    if (common::starts_with(text, "-") || (text.size() >= 3 && common::starts_with(text, MINUS_SIGN))) {
        // The result is final after a minus: the scale suffixes below are not tried for it.
        const number::Words words = unsigned_decimal(text.substr(text[0] == '-' ? 1 : MINUS_SIGN.size()));
        if (!words) {
            return std::nullopt;
        }
        return "μείον " + *words;
    }
    if (number::Words words = unsigned_decimal(text)) {
        return words;
    }
    for (const Scale & scale : SCALES) {
        if (!common::ends_with(text, scale.suffix)) {
            continue;
        }
        const std::string_view n = less_trailing_blank(text.substr(0, text.size() - scale.suffix.size()));
        // One of a scale is its singular: "1 εκατ." ένα εκατομμύριο, "1 χιλ." χίλια.
        if (n == "1" && scale.word == "χιλιάδες") {
            return in_phase(std::string("χίλια"));
        }
        // Rows that already hold the singular do not end in "ύρια" and take the common path below,
        // which also gives ένα for "1".
        if (n == "1" && common::ends_with(scale.word, "ύρια")) {
            std::string singular(scale.word);
            // Works on bytes: the last letter takes two in UTF-8, so its size is taken from "α"
            // and not given as 1.
            singular.replace(singular.size() - std::string_view("α").size(), std::string::npos, "ο");
            return in_phase("ένα " + singular);
        }
        // decimal_core needs a mark, so "2,5" is read here and "500" falls to the cardinal.
        number::Words words = decimal_core(n);
        if (!words) {
            words = number::cardinal(n);
            // χιλιάδες is feminine: πεντακόσιες χιλιάδες.
            if (words && scale.word == "χιλιάδες") {
                words = number::agree(*words, false);
            }
        }
        if (!words) {
            return std::nullopt;
        }
        return *words + " " + std::string(scale.word);
    }
    return std::nullopt;
}

number::Words signed_decimal(std::string_view text) {
    std::string_view rest = text;
    // Strips a copy; a minus after the sign, as in "~-5,2", is left for unmodified.
    if (const std::string_view sign = strip_sign(rest); !sign.empty()) {
        const number::Words words = unmodified(rest);
        if (!words) {
            return std::nullopt;
        }
        return std::string(sign) + " " + *words;
    }
    return unmodified(text);
}

}  // namespace

number::Words decimal_core(std::string_view text) {
    const size_t at = text.find_first_of(".,");
    // Everything after the first mark must be digits, so a second mark refuses the text.
    if (at == std::string_view::npos || !common::only_ascii_digits(text.substr(at + 1))) {
        return std::nullopt;
    }
    return in_phase(joined(number::cardinal(text.substr(0, at)), text.substr(at + 1)));
}

number::Words grouped(std::string_view text) {
    for (const std::string_view sep : THOUSANDS_SEPARATORS) {
        const size_t first = text.find(sep);
        // The first group has one to three digits; a separator elsewhere means that this one does
        // not group the number.
        if (first == std::string_view::npos || first < 1 || first > 3) {
            continue;
        }
        std::string digits(text.substr(0, first));
        bool shaped = common::all_ascii_digits(digits);
        // Each step covers a separator and three digits: "12.345.678" is checked at 2 and 6 and
        // ends at 10. A short last group fails on its size, and the limit of 18 digits is that of
        // large_cardinal.
        for (size_t at = first; shaped && at < text.size(); at += 4) {
            const std::string_view piece = text.substr(at + 1, 3);
            shaped = text.compare(at, 1, sep) == 0 && piece.size() == 3 && common::all_ascii_digits(piece) &&
                     digits.size() + 3 <= 18;
            digits.append(piece);
        }
        if (!shaped) {
            continue;
        }
        // A leading zero is refused here, so "0.125" is no group and stays open for decimal_core.
        if (number::Words words = number::large_cardinal(digits)) {
            return words;
        }
    }
    return std::nullopt;
}

number::Words whole_number(std::string_view text) {
    if (number::Words words = number::cardinal(text)) {
        return words;
    }
    // A lone comma gives nothing, which lets a caller try "1,2" with decimal_core next.
    return grouped_thousands(text);
}

number::Words decimal_unmodified(std::string_view text) {
    return in_phase(unmodified(text));
}

number::Words decimal(std::string_view text) {
    return in_phase(signed_decimal(text));
}

}  // namespace talvex_textnorm::lang::el::taggers::decimal
