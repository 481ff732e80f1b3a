#pragma once

// A count's words agreeing with the noun after it, its gender read from the noun's
// ending: «1 машину» одну машину, «2 ошибки» две ошибки, «1 место» одно место, «без 1
// минуты» без одной минуты, «к 1 дому» к одному дому, «в 2 домах» в двух домах.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ru::agreement {

// The words of the count n at chars[start, end) where the noun after it (or a word before
// it that governs the genitive) asks for other than the masculine nominative; nullopt
// where it does not or the ending tells nothing.
// Whether `noun` is a feminine noun's form after two to four («недели», «минуты»).
bool feminine_few_form(std::u32string_view noun);

// Whether a word that governs the genitive stands before `start`: «около 2/3» около двух третьих.
bool genitive_before(std::u32string_view chars, size_t start);

// Whether `noun` is a feminine noun in its form after one («температура», «скорость»).
bool feminine_nominative(std::u32string_view noun);

std::optional<std::string> count_before_noun(uint64_t n, std::u32string_view chars, size_t start, size_t end);

}  // namespace talvex_textnorm::lang::ru::agreement
