#include "decimal.h"

#include "../common.h"
#include "cardinal.h"

#include <array>

namespace talvex_textnorm::lang::uk::decimal {

namespace {

// By the number of fractional digits: the form after a number ending in one (but not in
// eleven), the one after every other number, 2 to 4 included, the first in the genitive, and
// the first and second in the instrumental.
constexpr std::array<std::array<std::string_view, 5>, 6> FRACTION_NOUNS = {{
    {"десята", "десятих", "десятої", "десятою", "десятими"},
    {"сота", "сотих", "сотої", "сотою", "сотими"},
    {"тисячна", "тисячних", "тисячної", "тисячною", "тисячними"},
    {"десятитисячна", "десятитисячних", "десятитисячної", "десятитисячною", "десятитисячними"},
    {"стотисячна", "стотисячних", "стотисячної", "стотисячною", "стотисячними"},
    {"мільйонна", "мільйонних", "мільйонної", "мільйонною", "мільйонними"},
}};

// The words of a decimal in the nominative, genitive or instrumental.
std::optional<std::string> in_case(std::string_view text, Case c) {
    std::string_view rest = text;
    const bool minus = common::strip_minus(rest);
    // The whole part may group its thousands before a decimal comma: 3 234,56, 1.234,5.
    const size_t comma = rest.rfind(',');
    const size_t mark = comma != std::string_view::npos ? comma : rest.find('.');
    if (mark == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> digits = cardinal::ungrouped(rest.substr(0, mark));
    const std::string_view whole = digits ? std::string_view(*digits) : std::string_view();
    const std::string_view fraction = rest.substr(mark + 1);
    if (fraction.empty() || fraction.size() > 6 || !common::all_ascii_digits(fraction)) {
        return std::nullopt;
    }
    const auto words = [c](std::string_view n) {
        return c == Case::instrumental ? cardinal::instrumental(n, true)
                                       : cardinal::number(n, true, c == Case::genitive);
    };
    const std::optional<std::string> whole_words = words(whole);
    if (!whole_words) {
        return std::nullopt;
    }
    const size_t nonzero = fraction.find_first_not_of('0');
    const std::string_view count = nonzero == std::string_view::npos ? "0" : fraction.substr(nonzero);
    const std::optional<std::string> fraction_words = words(count);
    if (!fraction_words) {
        return std::nullopt;
    }
    const bool one_whole = cardinal::count_form(whole) == cardinal::ONE;
    const bool one_part = cardinal::count_form(fraction) == cardinal::ONE;
    // After zero the whole stays a genitive plural: «нулем цілих».
    const bool zero_whole = whole == "0";
    std::string_view whole_noun = " цілих ";
    size_t place = 1;
    if (c == Case::instrumental && !zero_whole) {
        whole_noun = one_whole ? " цілою " : " цілими ";
    } else if (one_whole) {
        whole_noun = c == Case::genitive ? " цілої " : " ціла ";
    }
    if (c == Case::instrumental) {
        place = one_part ? 3 : 4;
    } else if (one_part) {
        place = c == Case::genitive ? 2 : 0;
    }
    return std::string(minus ? "мінус " : "") + *whole_words + std::string(whole_noun) + *fraction_words + " " +
           std::string(FRACTION_NOUNS[fraction.size() - 1][place]);
}

}  // namespace

std::optional<std::string> core(std::string_view text, bool genitive) {
    return in_case(text, genitive ? Case::genitive : Case::nominative);
}

std::optional<std::string> instrumental(std::string_view text) {
    return in_case(text, Case::instrumental);
}

}  // namespace talvex_textnorm::lang::uk::decimal
