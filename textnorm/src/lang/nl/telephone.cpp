/*
 * Splits a telephone number at its separators and spells the groups digit by digit, returning
 * every combination of the group readings.
 */
#include "telephone.h"

#include "cardinal.h"

#include "../common.h"

namespace talvex_textnorm::lang::nl::telephone {

bool sep(char32_t c) {
    return c == ' ' || c == '-' || c == '.' || c == '/';
}

// The pieces are views into `text`, which must outlive them. Neighbouring separators, or one at
// either end, leave an empty piece, which combinations then refuses.
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t from = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        if (sep(static_cast<unsigned char>(text[k]))) {
            pieces.push_back(text.substr(from, k - from));
            from = k + 1;
        }
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

std::optional<std::string> digits(std::string_view text, size_t min, size_t max) {
    if (text.size() < min || text.size() > max || !common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    return digit_words(text);
}

// Readings multiply per group: "800" has two, digit by digit and "achthonderd". A group that is
// empty, longer than four characters or not all digits has none, which empties the result for the
// whole number. No groups at all give one empty string.
std::vector<std::string> combinations(const std::vector<std::string_view> & groups) {
    std::vector<std::string> current = {""};
    for (const std::string_view group : groups) {
        std::vector<std::string> options;
        if (std::optional<std::string> d = digits(group, 1, 4)) {
            options.push_back(std::move(*d));
        }
        if (group == "800") {
            options.push_back("achthonderd");
        }
        std::vector<std::string> next;
        for (const std::string & a : current) {
            for (const std::string & o : options) {
                next.push_back(a.empty() ? o : a + " " + o);
            }
        }
        current = std::move(next);
    }
    return current;
}

}  // namespace talvex_textnorm::lang::nl::telephone
