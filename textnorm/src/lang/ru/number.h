#pragma once

// Russian number words: cardinals in the nominative, genitive, dative, prepositional or instrumental,
// masculine or feminine, ordinals in the twelve declension forms, and the fused prefixes of
// compound ordinals.
// Words are lower case, written with "е" for "ё", joined by single blanks.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ru::number {

// Ordinal forms (the one encoding of case, gender and number):
// 0 masc. nom., 1 fem. nom., 2 neut. nom., 3 plural nom., 4 masc./neut. gen.,
// 5 fem. oblique, 6 masc./neut. dat., 7 masc./neut. instr., 8 masc./neut. prep.,
// 9 plural gen., 10 plural instr., 11 fem. acc.

// The plural class of a group value: 0 one, 1 few, 2 many.
int plural_class(uint64_t v);

enum class Case { Nominative, Genitive, Dative, Prepositional, Instrumental };

// Appends the words of n (0 to 999); nothing for 0.
void push_three_digits(unsigned n, bool feminine, Case c, std::vector<std::string_view> & words);

// n below 10^18 (higher digits are ignored).
std::string cardinal(uint64_t n, bool feminine = false, bool genitive = false);
std::string cardinal(uint64_t n, bool feminine, Case c);

// The ordinal stem (all words but the ending) and its ending class 0, 1 or 2.
std::pair<std::string, int> ordinal_stem(uint64_t n);
// The ending of `form` for stem class `ending_class`.
std::string_view ordinal_ending(int ending_class, unsigned form);
std::string ordinal(uint64_t n, unsigned form);

// The combining prefix of n (0 to 999), as in "двухсот" + "тысячн"; empty for 0 and 1.
std::string fused_prefix(unsigned n);

}  // namespace talvex_textnorm::lang::ru::number
