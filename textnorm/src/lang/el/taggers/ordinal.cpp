#include "ordinal.h"

#include "../../common.h"
#include "../write_tags.h"

#include <array>

namespace talvex_textnorm::lang::el::taggers::ordinal {

namespace {

struct Written {
    std::string_view ending;
    std::string_view plain;
};

// Longer endings before their prefixes; an ending written with its accent ('20ός', '20ό',
// '40ά') is the plain one.
constexpr std::array<Written, 20> ENDINGS = {{
    {"ους", "ους"}, {"ούς", "ους"}, {"ος", "ος"}, {"ός", "ος"}, {"ου", "ου"}, {"ού", "ου"}, {"ης", "ης"},
    {"ής", "ης"},   {"οι", "οι"},   {"οί", "οι"}, {"ες", "ες"}, {"ές", "ες"}, {"ων", "ων"}, {"ών", "ων"},
    {"η", "η"},     {"ή", "η"},     {"ο", "ο"},   {"ό", "ο"},   {"α", "α"},   {"ά", "α"},
}};

// The stems of the hundreds' ordinals, εκατοστ- to εννιακοσιοστ-.
constexpr std::array<std::string_view, 10> HUNDREDS = {
    "",           "εκατοστ",     "διακοσιοστ", "τριακοσιοστ",  "τετρακοσιοστ",
    "πεντακοσιοστ", "εξακοσιοστ", "επτακοσιοστ", "οκτακοσιοστ", "εννιακοσιοστ"};

}  // namespace

number::Words parse_ordinal(std::string_view text) {
    // "19ο αι.": the century word takes the case of the ordinal's ending.
    constexpr std::string_view CENTURY = " αι.";
    if (common::ends_with(text, CENTURY)) {
        const std::string_view head = text.substr(0, text.size() - CENTURY.size());
        const number::Words words = parse_ordinal(head);
        if (!words) {
            return std::nullopt;
        }
        const bool nominative = common::ends_with(head, "ος") || common::ends_with(head, "ός");
        const bool other = common::ends_with(head, "ο") || common::ends_with(head, "ό") ||
                           common::ends_with(head, "ου") || common::ends_with(head, "ού");
        if (!nominative && !other) {
            return std::nullopt;
        }
        return words->empty() ? *words : *words + (nominative ? " αιώνας" : " αιώνα");
    }
    // "12ο χλμ": the kilometre of a road, in the ordinal's case.
    constexpr std::string_view KILOMETRE = " χλμ";
    if (common::ends_with(text, KILOMETRE)) {
        const std::string_view head = text.substr(0, text.size() - KILOMETRE.size());
        const bool genitive = common::ends_with(head, "ου");
        const number::Words words = genitive || common::ends_with(head, "ο") ? parse_ordinal(head) : std::nullopt;
        return words ? std::optional(*words + (genitive ? " χιλιομέτρου" : " χιλιόμετρο")) : std::nullopt;
    }
    // Days or places from one to another: "1η–3η" is πρώτη έως τρίτη.
    for (const std::string_view dash : {"–", "-"}) {
        const size_t at = text.find(dash);
        if (at != std::string_view::npos && at > 0) {
            const number::Words from = parse_ordinal(text.substr(0, at));
            const number::Words to = from ? parse_ordinal(text.substr(at + dash.size())) : std::nullopt;
            if (to) {
                return *from + " έως " + *to;
            }
        }
    }
    for (const auto & [ending, plain] : ENDINGS) {
        if (!common::ends_with(text, ending) || text.size() <= ending.size()) {
            continue;
        }
        std::string_view n = text.substr(0, text.size() - ending.size());
        if (n.back() == '-') {
            n.remove_suffix(1);
        }
        // Twenty digits may overflow; the ordinals stop at 1000 anyway.
        if (n.empty() || n[0] == '0' || n.size() > 19 || !common::all_ascii_digits(n)) {
            continue;
        }
        uint64_t value = 0;
        for (char c : n) {
            value = value * 10 + static_cast<uint64_t>(c - '0');
        }
        if (number::Words words = number::ordinal(value, plain)) {
            return words;
        }
        // Above a hundred the hundreds come first: "101η" is εκατοστή πρώτη.
        const number::Words hundredth = value > 100 && value < 1000 ? number::ordinal(100, plain) : std::nullopt;
        const number::Words rest = value % 100 == 0 ? std::optional<std::string>("") : number::ordinal(value % 100, plain);
        if (hundredth && rest) {
            if (!writing_tags()) {
                return std::string();
            }
            const std::string words = std::string(HUNDREDS[value / 100]) + hundredth->substr(HUNDREDS[1].size());
            return rest->empty() ? words : words + " " + *rest;
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::el::taggers::ordinal
