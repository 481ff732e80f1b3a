#pragma once

// Turkish Roman numerals I to XXI where a neighbouring word licenses them: centuries,
// rulers and world wars before a name, section words and rulers before the numeral.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::roman {

// The value 1 to 21 of an upper-case numeral.
std::optional<unsigned> roman(std::string_view text);

std::vector<std::string> readings(std::string_view text);
size_t count(std::string_view text);

// Whether an ASCII character starts a section word or a name before a numeral.
bool is_initial(char32_t c);
// The section words and the names before a numeral.
const std::vector<std::string_view> & lead_words();
// Whether a span's last word may close a Roman numeral span.
bool is_closing_word(std::string_view word);

}  // namespace talvex_textnorm::lang::tr::roman
