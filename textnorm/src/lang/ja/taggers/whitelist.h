#pragma once

// The Japanese whitelist: abbreviations and symbols read as words.

#include "../../../text.h"

#include <cstdint>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::whitelist {

const text::Table & WHITELIST();

// Every whitelist key the text at p begins with, shortest first, as a `name` token.
template <class S> void run(std::u32string_view chars, size_t p, int64_t weight, S & sink);

}  // namespace talvex_textnorm::lang::ja::taggers::whitelist
