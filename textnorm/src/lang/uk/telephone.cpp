/*
 * Cuts a written number at its separators and turns the pieces into words, giving words for all of
 * them or nothing.
 */
#include "telephone.h"

#include "cardinal.h"

namespace talvex_textnorm::lang::uk::telephone {

// Each mark closes a piece, so "(044) 12" gives "", "044", "" and "12", and an empty text gives
// one empty piece. The views point into the caller's text.
std::vector<std::string_view> split_groups(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t at = 0;
    // One pass over the bytes: find_first_of would search the four marks once per byte.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' || text[i] == '(' || text[i] == ')' || text[i] == '-') {
            pieces.push_back(text.substr(at, i - at));
            at = i + 1;
        }
    }
    pieces.push_back(text.substr(at));
    return pieces;
}

std::optional<std::vector<std::string>> read_groups(const std::vector<std::string_view> & groups) {
    std::vector<std::string> words;
    for (const std::string_view group : groups) {
        std::optional<std::string> w = cardinal::number(group, false, false);
        if (!w) {
            return std::nullopt;
        }
        words.push_back(std::move(*w));
    }
    return words;
}

}  // namespace talvex_textnorm::lang::uk::telephone
