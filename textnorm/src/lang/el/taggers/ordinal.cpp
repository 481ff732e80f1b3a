#include "ordinal.h"

#include "../../common.h"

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

}  // namespace

number::Words parse_ordinal(std::string_view text) {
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
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::el::taggers::ordinal
