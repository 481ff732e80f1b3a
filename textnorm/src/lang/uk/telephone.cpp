#include "telephone.h"

#include "cardinal.h"

namespace talvex_textnorm::lang::uk::telephone {

std::vector<std::string_view> split_groups(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t at = 0;
    while (true) {
        const size_t end = text.find_first_of(" ()-", at);
        pieces.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) {
            return pieces;
        }
        at = end + 1;
    }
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
