#pragma once

// Ukrainian decimal numbers: feminine wholes and feminine tenths, hundredths and so on.

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::uk::decimal {

enum class Case { nominative, genitive, instrumental };

// The words of a decimal written with a comma or a full stop and 1 to 6 fractional digits,
// with an optional minus sign; in the genitive *однієї цілої п'яти десятих*.
std::optional<std::string> core(std::string_view text, bool genitive = false);
// The same in the instrumental: *нулем цілих п'ятьма десятими*.
std::optional<std::string> instrumental(std::string_view text);

}  // namespace talvex_textnorm::lang::uk::decimal
