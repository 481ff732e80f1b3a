#pragma once

// Hungarian inflection: the case and plural forms of a word, written after an abbreviation
// with a hyphen ('kg-ot') and spoken on the full word ('kilogrammot').

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::hu::graph_utils {

// (written form, spoken form)
using Inflected = std::pair<std::string, std::string>;

// Key, a tab, forms separated by blanks; a later line with an equal key wins.
std::map<std::string, std::vector<std::string>, std::less<>> parse_inflection_tsv(std::string_view text);
// The ending written after the hyphen of an abbreviation for one case form of `word`.
std::string modify_ending(std::string_view stem, std::string_view word, std::string_view form);
// The case (and, unless `singular_only`, plural) forms of `word` written after `written`.
std::vector<Inflected> naive_inflector(std::string_view written, std::string_view word, bool singular_only);
// As naive_inflector, with the written endings following the name of the abbreviation's
// last letter ('GB-vel') and the spoken forms following `word`.
std::vector<Inflected> inflect_abbreviation(std::string_view abbreviation, std::string_view word, bool singular_only);
// First letter upper-cased, the other Hungarian letters lower-cased.
std::string hu_capitalize(std::string_view text);

}  // namespace talvex_textnorm::lang::hu::graph_utils
