#pragma once

// Machine-written forms: web and e-mail addresses, file paths, dotted numeric addresses,
// domain names, file names with known extensions and chemical formulas.

#include "sink.h"

#include <string_view>

namespace talvex_textnorm::lang::ur::taggers::electronic {

// Whether `c` is one of the symbols an address may hold.
bool is_input_symbol(char32_t c);
// Whether a Unix path may hold `c`: a letter, a digit, a subscript digit or a Unix symbol.
bool is_path_char(char32_t c);

void classify(std::string_view text, size_t end, Sink & sink);

}  // namespace talvex_textnorm::lang::ur::taggers::electronic
