#pragma once

// Roman numerals I to XXII read as Romanian ordinals without their article.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ro::roman {

// The value of one of I to XXV or XXX (upper case only), or nothing.
std::optional<unsigned> value(std::string_view text);
// "II" gives "doilea" (gender 0) or "doua" (gender 1); up to XXII, XXI in the feminine.
std::optional<std::string> ord(std::string_view text, uint8_t gender);

}  // namespace talvex_textnorm::lang::ro::roman
