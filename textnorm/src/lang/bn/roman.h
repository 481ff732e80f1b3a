#pragma once

// The Bengali Roman numeral tagger: numerals next to a context word (অধ্যায় XIV, XIV পর্ব)
// or with a Bengali ordinal ending (Vম, XIVতম); a bare numeral is never read.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::bn::roman {

// The context words, in the order they are tried.
extern const std::vector<std::string_view> KEY_WORDS;
// The context words by their first character.
const std::unordered_map<char32_t, std::vector<std::string_view>> & keys_by_first();

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// The cardinal words of a Roman numeral of 1 to 99.
std::optional<std::string> spoken(std::string_view numeral);

}  // namespace talvex_textnorm::lang::bn::roman
