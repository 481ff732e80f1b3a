#pragma once

// Powers of a letter ("x²", "x^5") and alphanumeric serial codes ("B1234XYZ", "A2.5"),
// both read as a `cardinal` whose integer holds the spoken form.

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::id::serial {

struct Serial {
    std::string text;  // empty while recognizing
    double      cost;
};

std::optional<Serial> read(std::string_view text);
// A whole number of up to three digits raised to an exponent in superscripts ("10⁶").
std::optional<Serial> number_power(std::string_view text);

}  // namespace talvex_textnorm::lang::id::serial
