#include "ordinal.h"

#include "../../common.h"

#include <array>

namespace talvex_textnorm::lang::el::taggers::ordinal {

namespace {

// Longer endings before their prefixes.
constexpr std::array<std::string_view, 10> ENDINGS = {"ους", "ος", "ου", "ης", "οι", "ες", "ων", "η", "ο", "α"};

}  // namespace

number::Words parse_ordinal(std::string_view text) {
    for (const std::string_view ending : ENDINGS) {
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
        if (number::Words words = number::ordinal(value, ending)) {
            return words;
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::el::taggers::ordinal
