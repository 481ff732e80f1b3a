#pragma once

// The Japanese ordinal tagger: "第" before a number, or a number before "番目".

#include <cstdint>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::ordinal {

template <class S> void run(std::u32string_view chars, size_t p, int64_t weight, S & sink);

}  // namespace talvex_textnorm::lang::ja::taggers::ordinal
