#pragma once

// Bulgarian month names, written eras, the characters a written date may hold, the day of
// the month and clock times.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bg::datetime {

extern const std::array<std::string_view, 12> MONTHS;
// The month named by `word`, written out or abbreviated with its point ("ян.", "септ."), or empty.
std::string_view month_named(std::string_view word);
// (written, spoken), matched at the end of a span in this order.
extern const std::array<std::pair<std::string_view, std::string_view>, 12> ERAS;

// Every character of the month names, the written eras, "година" and "г.", sorted.
const std::vector<char32_t> & date_chars();
bool is_date_char(char32_t c);

// One or two ASCII digits, 1 to 31: the masculine ordinal.
std::optional<std::string> day(std::string_view digits);

struct Clock {
    std::string words;
    bool        seconds = false;
};
// H:MM or H:MM:SS.
std::optional<Clock> clock(std::string_view text);

}  // namespace talvex_textnorm::lang::bg::datetime
