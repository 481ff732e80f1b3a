#include "decimal.h"

#include "../common.h"
#include "cardinal.h"

#include <array>

namespace talvex_textnorm::lang::uk::decimal {

namespace {

// By the number of fractional digits: the form after a number ending in one (but not in
// eleven), the one after every other number, 2 to 4 included, and the first in the genitive.
constexpr std::array<std::array<std::string_view, 3>, 6> FRACTION_NOUNS = {{
    {"десята", "десятих", "десятої"},
    {"сота", "сотих", "сотої"},
    {"тисячна", "тисячних", "тисячної"},
    {"десятитисячна", "десятитисячних", "десятитисячної"},
    {"стотисячна", "стотисячних", "стотисячної"},
    {"мільйонна", "мільйонних", "мільйонної"},
}};

}  // namespace

std::optional<std::string> core(std::string_view text, bool genitive) {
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
    const std::optional<std::string> whole_words = cardinal::number(whole, true, genitive);
    if (!whole_words) {
        return std::nullopt;
    }
    const size_t nonzero = fraction.find_first_not_of('0');
    const std::string_view count = nonzero == std::string_view::npos ? "0" : fraction.substr(nonzero);
    const std::optional<std::string> fraction_words = cardinal::number(count, true, genitive);
    if (!fraction_words) {
        return std::nullopt;
    }
    const bool one_whole = cardinal::count_form(whole) == cardinal::ONE;
    const bool one_part = cardinal::count_form(fraction) == cardinal::ONE;
    return std::string(minus ? "мінус " : "") + *whole_words +
           (one_whole ? (genitive ? " цілої " : " ціла ") : " цілих ") + *fraction_words + " " +
           std::string(FRACTION_NOUNS[fraction.size() - 1][one_part ? (genitive ? 2 : 0) : 1]);
}

}  // namespace talvex_textnorm::lang::uk::decimal
