#pragma once

// Ukrainian ordinal numbers from 1 to 5999 in eleven inflected forms; only the last word
// is inflected, the words before it are nominative cardinals.

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::uk::ordinal {

enum Form {
    MASCULINE = 0,
    FEMININE = 1,
    NEUTER = 2,
    GENITIVE = 3,    // masculine and neuter singular
    LOCATIVE = 4,    // masculine and neuter dative and locative singular
    PLURAL = 5,
    PLURAL_GENITIVE = 6,
    FEMININE_GENITIVE = 7,
    FEMININE_LOCATIVE = 8,
    FEMININE_ACCUSATIVE = 9,
    INSTRUMENTAL = 10,  // masculine and neuter singular
};

std::optional<std::string> ordinal(std::string_view digits, Form form);

}  // namespace talvex_textnorm::lang::uk::ordinal
