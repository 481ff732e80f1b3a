#pragma once

// A number followed by a Greek ordinal ending: 1ος, 2η, 3ου, 1-ος.

#include "../number.h"

namespace talvex_textnorm::lang::el::taggers::ordinal {

number::Words parse_ordinal(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::ordinal
