#pragma once

// Sino-Korean readings of ASCII digit strings (일, 이, ... with 십, 백, 천 and the groups
// 만, 억, 조, 경), written to a text or counted in characters.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ko::number {

// The digit syllables 영 to 구, for numbers spelled digit by digit.
inline constexpr std::array<std::string_view, 10> SINO_DIGITS = {"영", "일", "이", "삼", "사",
                                                                 "오", "육", "칠", "팔", "구"};

// Counts the characters a reading would have.
struct CharCount {
    size_t count = 0;
};

// Appends the reading of 1 to 17 digits not starting with '0' ("0" writes nothing).
void component(std::string_view digits, std::string & out);
void component(std::string_view digits, CharCount & out);

// The place word after the digit word; no digit word for '1' and '0'.
void lead_omit_one(char digit, std::string_view place, std::string & out);

}  // namespace talvex_textnorm::lang::ko::number
