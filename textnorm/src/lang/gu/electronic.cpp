#include "electronic.h"

#include "../common.h"
#include "mod.h"

#include <unordered_map>

namespace talvex_textnorm::lang::gu::electronic {

std::optional<uint8_t> symbol(char32_t c) {
    static const std::unordered_map<char32_t, uint8_t> CLASSES_INDEX = [] {
        static const std::pair<std::string_view, uint8_t> NAMES[] = {
            {"email", EMAIL}, {"url", URL}, {"unix", UNIX}, {"windows", WINDOWS}, {"chem", CHEM},
        };
        std::unordered_map<char32_t, uint8_t> map;
        for (const Row & row : rows(data("gu-electronic-symbols.tsv"))) {
            if (row.key.empty()) {
                continue;
            }
            uint8_t bits = 0;
            for (size_t at = 0; at <= row.value.size();) {
                const size_t comma = std::min(row.value.find(',', at), row.value.size());
                for (const auto & name : NAMES) {
                    if (row.value.substr(at, comma - at) == name.first) {
                        bits |= name.second;
                    }
                }
                at = comma + 1;
            }
            map[common::first_char(row.key)] |= bits;
        }
        return map;
    }();
    const auto it = CLASSES_INDEX.find(c);
    if (it == CLASSES_INDEX.end()) {
        return std::nullopt;
    }
    return it->second;
}

void classify(std::string_view, size_t, std::vector<lattice::Candidate> &) {}

std::optional<std::string> verbalize(const tag::FieldList &) {
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::gu::electronic
