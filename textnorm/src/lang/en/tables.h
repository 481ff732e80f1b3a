#pragma once

// The English tables: embedded tab-separated files, each parsed once on first use.

#include "../../text.h"

namespace talvex_textnorm::lang::en {

// The table of the embedded file `name`, parsed on the first call; the same object (which
// lives until the process ends) on every later call.
const text::Table & table(const char * name);

// The characters chars[from, to) as a string (the span finders' digit runs are ASCII).
std::string slice(std::u32string_view chars, size_t from, size_t to);

inline bool is_ascii_digit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

}  // namespace talvex_textnorm::lang::en
