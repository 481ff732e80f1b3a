/*
 * Turns a Latin letter into its Bengali name through a table that is read from the embedded rows
 * on the first call and kept for the run.
 */
#include "letters.h"

#include "../../embedded.h"
#include "date.h"

#include <array>
#include <string>

namespace talvex_textnorm::lang::bn {

std::optional<std::string_view> latin_letter_name(char32_t c) {
    static const std::array<std::string, 26> NAMES = [] {
        std::array<std::string, 26> names;
        for (const auto & [key, name] : date::row_list(talvex_textnorm_data("bn-latin-letters.tsv"))) {
            if (!key.empty() && key[0] >= 'a' && key[0] <= 'z') {
                names[key[0] - 'a'] = name;
            }
        }
        return names;
    }();
    if (c >= 'A' && c <= 'Z') {
        c += 'a' - 'A';
    }
    // The range test must come first: it keeps the index within 0 to 25.
    if (c < 'a' || c > 'z' || NAMES[c - 'a'].empty()) {
        return std::nullopt;
    }
    return std::string_view(NAMES[c - 'a']);
}

}  // namespace talvex_textnorm::lang::bn
