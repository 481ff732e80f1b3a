#pragma once

// Tag values that hold several words (a currency, an am/pm label, a spoken code) write
// their blanks as U+00A0, so that each stays one value; the verbalize step turns them back.

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::en {

std::string nbsp_for_blanks(std::string_view words);
// The field `name: "words"` with the blanks of the words written as U+00A0.
std::string name_field(std::string_view words);

}  // namespace talvex_textnorm::lang::en
