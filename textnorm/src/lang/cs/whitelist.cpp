#include "whitelist.h"

#include "../common.h"

#include <array>
#include <unordered_map>

namespace talvex_textnorm::lang::cs::whitelist {

namespace {

constexpr std::array<std::string_view, 19> CROSSING_PREFIXES = {
    "č", "Č", "No", "#", "s.", "str", "§", "©", "n.", "v.", "j.", "z.", "př.", "p.", "sp.", "Sp.", "hl.", "r.", "R."};

const std::unordered_map<std::string, std::string> & word_index() {
    static const std::unordered_map<std::string, std::string> INDEX = [] {
        std::unordered_map<std::string, std::string> built;
        for (const std::vector<std::string> & row :
             common::with_sentence_starts(common::tab_rows("cs-whitelist.tsv"))) {
            built.emplace(row.at(0), row.at(1));
        }
        return built;
    }();
    return INDEX;
}

}  // namespace

std::optional<std::string_view> expansion(std::string_view word) {
    const auto & index = word_index();
    const auto found = index.find(std::string(word));
    if (found == index.end()) {
        return std::nullopt;
    }
    return std::string_view(found->second);
}

bool may_cross_space(std::string_view word) {
    for (std::string_view prefix : CROSSING_PREFIXES) {
        if (common::starts_with(word, prefix)) {
            return true;
        }
    }
    return false;
}

}  // namespace talvex_textnorm::lang::cs::whitelist
