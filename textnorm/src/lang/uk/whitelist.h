#pragma once

// Ukrainian abbreviations, the context words after which a Roman numeral is read, and the
// Roman numerals I to XXI.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::uk::whitelist {

struct Abbreviation {
    std::string key;
    std::string expansion;
};

// In table order.
const std::vector<Abbreviation> & abbreviations();
bool is_abbreviation_key(std::string_view word);
// The four regnal given names.
const std::vector<std::string> & regnal_names();
// Whether the ordinal after the context word `word` is feminine; none when `word` is no
// context word of a Roman numeral.
std::optional<bool> numeral_context(std::string_view word);
// The value of a Roman numeral from I to XXI in its standard capital form.
std::optional<unsigned> roman(std::string_view text);

}  // namespace talvex_textnorm::lang::uk::whitelist
