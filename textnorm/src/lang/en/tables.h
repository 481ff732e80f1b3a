#pragma once

// The English tables: embedded tab-separated files, each parsed once on first use.

#include "../../text.h"
#include "../common.h"

namespace talvex_textnorm::lang::en {

// The table of the embedded file `name`, parsed on the first call; the same object (which
// lives until the process ends) on every later call.
const text::Table & table(const char * name);

// The characters chars[from, to) as a string (the span finders' digit runs are ASCII).
std::string slice(std::u32string_view chars, size_t from, size_t to);

using common::is_ascii_digit;

// The end of the run of ASCII digits and commas from `start`, looking at `limit` + 1
// characters at most: an end more than `limit` past `start` stands for a longer run. The
// readers bound their runs so that a long list like 1,2,3,... is not rescanned from every
// word start in it.
size_t digit_comma_run(std::u32string_view chars, size_t start, size_t limit = SIZE_MAX);

// The longest run of digits and commas that a cardinal reading accepts (15 digits in
// groups of three).
constexpr size_t MAX_CARDINAL_RUN = 19;

}  // namespace talvex_textnorm::lang::en
