#pragma once

// Readings of tokens that mix letters and digits: a few fixed tokens, short versions,
// dotted digits, letters before a number and the segment-by-segment fallback.

#include "cardinal.h"

namespace talvex_textnorm::lang::uk::cardinal {

// Appends the letter-and-digit readings of `text` after the numeric ones.
void append_alphanumeric(std::string_view text, std::vector<Reading> & out);

}  // namespace talvex_textnorm::lang::uk::cardinal
