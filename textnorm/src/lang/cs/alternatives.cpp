/*
 * Builds second readings of a number that compete by cost with its usual one. scale_paths rewrites
 * words that are already spelled, while decimal_paths and leading_zero_path start from the written
 * digits and give nothing when the other reading would equal the usual one. No state is kept
 * between calls.
 */
#include "alternatives.h"

#include "graph_utils.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::cs::alternatives {

namespace {

struct ScaleRule {
    std::string_view pattern;
    std::string_view replacement;
};

constexpr std::array<ScaleRule, 2> SCALE_RULES = {{{"jeden milion", "milion"}, {"jedna miliarda", "miliarda"}}};

}  // namespace

Readings scale_paths(std::string_view reading) {
    Readings list = {Reading{std::string(reading), 0.0}};
    for (const ScaleRule & rule : SCALE_RULES) {
        // The list grows while it is walked, so variants are varied again: "jeden milion jedna
        // miliarda" yields both single drops at 0.1 and "milion miliarda" at 0.2.
        for (size_t i = 0; i < list.size(); ++i) {
            // Copied, since add_reading may grow the list and move its elements.
            const std::string text = list[i].words;
            const double cost = list[i].cost + 0.1;
            for (size_t at = text.find(rule.pattern); at != std::string::npos;
                 at = text.find(rule.pattern, at + rule.pattern.size())) {
                std::string changed = text;
                changed.replace(at, rule.pattern.size(), rule.replacement);
                add_reading(list, Reading{std::move(changed), cost});
            }
        }
    }
    return list;
}

Readings decimal_paths(std::string_view text) {
    const std::optional<Reading> d = numbers::decimal(text);
    if (!d) {
        return {};
    }
    common::strip_minus(text);
    const size_t sep = text.find_last_of(",.");
    if (sep == std::string_view::npos) {
        return {};
    }
    const std::string_view fraction = text.substr(sep + 1);
    if (fraction.size() < 2 || !common::all_ascii_digits(fraction)) {
        return {};
    }
    const std::string other = graph_utils::spelled_digits(fraction);
    for (std::string_view marker : {" celá ", " celé ", " celých "}) {
        const size_t at = d->words.find(marker);
        if (at == std::string::npos) {
            continue;
        }
        // The sign and whole part stay as numbers::decimal worded them; only the words after the
        // marker change.
        std::string reading = d->words.substr(0, at + marker.size()) + other;
        if (reading == d->words) {
            return {};
        }
        return {Reading{std::move(reading), d->cost}};
    }
    return {};
}

std::optional<std::string> leading_zero_path(std::string_view text) {
    const bool minus = common::strip_minus(text);
    if (text.size() < 3 || text[0] != '0' || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    const size_t first = text.find_first_not_of('0');
    // At least two digits must remain from the first nonzero one: "0123" passes, "007" and "000"
    // do not.
    if (first == std::string_view::npos || text.size() - first < 2) {
        return std::nullopt;
    }
    const std::string spelled = graph_utils::spelled_digits(text);
    // Both sides lack the sign here, so it is put back only on return.
    if (numbers::cardinal(text) == spelled) {
        return std::nullopt;
    }
    return (minus ? "mínus " : "") + spelled;
}

}  // namespace talvex_textnorm::lang::cs::alternatives
