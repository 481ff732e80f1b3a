#pragma once

// The Bengali numeric tagger: cardinals (signs, grouping, ranges, arithmetic, classifier
// endings), decimals with an optional scale word, fractions and ordinals.

#include "../../lattice.h"
#include "date.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::bn::numeric {

struct Tables {
    std::vector<std::string> classifiers;
    std::vector<std::string> quantities;
    date::Pairs              common_fractions;
    date::Map                ordinal_exceptions;
    date::Map                day_ordinal;
    date::Map                next_number;
    // Every whole-text key above, by its first character.
    std::unordered_map<char32_t, std::vector<std::string>> exact_lexical_by_first;
};

const Tables & tables();

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// The tag text of a plain cardinal of this weight over `text`; lazy::BUILD must be set.
std::optional<std::string> materialize_plain_cardinal(std::string_view text, int64_t weight);

}  // namespace talvex_textnorm::lang::bn::numeric
