/*
 * Gives the Romanian readings of a decimal with an optional minus and a percent or per mille sign.
 * readings() takes the sign and the suffix off, gives up on a whole number in groups of three,
 * then tries each comma or dot as the decimal mark and joins the whole part to the words of
 * fraction_words().
 */
#include "decimal.h"

#include "../common.h"
#include "graph_utils.h"

#include <algorithm>
#include <optional>

namespace talvex_textnorm::lang::ro::decimal {

namespace {

// Fractional digits read one by one from this many on.
constexpr size_t DIGIT_BY_DIGIT = 4;

// "1.234" or "1 234": a whole number in groups of three. The comma is the decimal mark
// and never groups here, so "1,200" keeps its decimal reading.
bool is_grouped(std::string_view text) {
    // The separator found first is the one that must divide all the groups: "1.234 567" is split
    // at the dot, and "234 567" then fails the size test.
    size_t first = std::string_view::npos;
    std::string_view sep;
    for (const std::string_view s : {std::string_view(" "), std::string_view("."), common::NBSP}) {
        const size_t at = text.find(s);
        if (at < first) {
            first = at;
            sep = s;
        }
    }
    if (first == std::string_view::npos || text.find(',') != std::string_view::npos) {
        return false;
    }
    size_t groups = 0;
    size_t at = 0;
    while (true) {
        const size_t next = text.find(sep, at);
        const std::string_view group = text.substr(at, next == std::string_view::npos ? next : next - at);
        // A first group may not start with zero, so "0.125" stays a decimal, while "1.125" counts
        // as grouped and gets no decimal reading.
        const bool ok = groups == 0 ? group.size() >= 1 && group.size() <= 3 && group[0] != '0'
                                    : group.size() == 3;
        if (!ok || !common::all_ascii_digits(group)) {
            return false;
        }
        ++groups;
        if (next == std::string_view::npos) {
            return groups >= 2;
        }
        at = next + sep.size();
    }
}

}  // namespace

// Expects ASCII digits, at least one. Up to three are read as a number after their leading zeros,
// "05" as zero cinci; "1415" is said digit by digit.
std::string fraction_words(std::string_view digits, uint8_t form) {
    std::string out;
    if (digits.size() >= DIGIT_BY_DIGIT) {
        for (const char c : digits) {
            graph_utils::append_word(out, graph_utils::DIGIT_WORDS[static_cast<size_t>(c - '0')]);
        }
        return out;
    }
    while (digits.size() > 1 && digits[0] == '0') {
        graph_utils::append_word(out, "zero");
        digits.remove_prefix(1);
    }
    graph_utils::append_word(out, *graph_utils::number(digits, form));
    return out;
}

std::vector<std::string> readings(std::string_view text) {
    std::vector<std::string> out;
    const std::string sign = graph_utils::take_minus(text) ? "minus " : "";
    std::string suffix;
    if (common::ends_with(text, "%")) {
        text.remove_suffix(1);
        suffix = " la sută";
    } else if (common::ends_with(text, "‰")) {
        // The per mille sign takes three bytes in UTF-8.
        text.remove_suffix(3);
        suffix = " la mie";
    }
    if (!suffix.empty() && common::ends_with(text, " ")) {
        text.remove_suffix(1);
    }
    if (is_grouped(text)) {
        return out;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',' && text[i] != '.') {
            continue;
        }
        const std::string_view digits = text.substr(i + 1);
        if (!common::only_ascii_digits(digits)) {
            continue;
        }
        const std::string fraction = fraction_words(digits);
        std::vector<uint8_t> forms = {graph_utils::MASCULINE};
        // With a suffix the feminine whole comes first, then the masculine. Where both sound
        // alike, the search below keeps one.
        if (!suffix.empty()) {
            forms.insert(forms.begin(), graph_utils::FEMININE);
        }
        for (const uint8_t form : forms) {
            const std::optional<std::string> whole = graph_utils::number(text.substr(0, i), form);
            if (!whole) {
                continue;
            }
            std::string reading = sign + *whole + " virgulă " + fraction + suffix;
            if (std::find(out.begin(), out.end(), reading) == out.end()) {
                out.push_back(std::move(reading));
            }
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::ro::decimal
